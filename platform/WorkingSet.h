#pragma once

// Hands memory the program no longer uses back to the system.
void ReleaseUnusedMemory();
