#pragma once

#include <QString>

class TNoteSyncModule;

// The notes' sync module, loaded at the first call and kept for the rest of the run;
// null when it cannot be, with Problem saying so in a sentence for the user.
TNoteSyncModule* LoadNoteSyncModule(QString& Problem);
