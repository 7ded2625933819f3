#pragma once

#include <QObject>
#include <functional>

// A plain notification: the control that raised it is passed as the sender.
using TNotifyEvent = std::function<void(QObject* Sender)>;
