#pragma once

#include <QString>

// Characters left after removing every leading and trailing character of code 32 or below.
qsizetype TrimmedLength(const QString& Text);

// Low when Value is below Low, else High when Value is above High, else Value.
// The lower bound is tested first, so with Low above High every Value at or
// above Low gives High.
int KeepInRange(int Value, int Low, int High);
