#pragma once

#include "platform/KeyGrabs.h"

#include <QKeySequence>
#include <QObject>
#include <cstdint>
#include <vector>

// The key that reaches the calendar from any program: grabbed on the X root window for
// the whole display, its presses heard through TRootWatcher. One per application: the
// server gives a key to one client, and this one holds one key at most. The server lets
// go of the key when the program's connection ends.
class TGlobalShortcut : public QObject
{
    Q_OBJECT

public:
    enum class TState
    {
        // No key chosen.
        Off,
        // The key is this program's, or free to be.
        Ready,
        // Another program holds the key, or some of its forms.
        Taken,
        // No key of this keyboard types it, or it needs a modifier the keyboard lacks.
        NoSuchKey,
        // A key typed in every program (a letter, Enter, an arrow) without Ctrl, Alt or
        // Meta: never taken from them.
        TypingKey
    };

    // Null where the display server lets no program take a key for the whole desktop:
    // off X11, and under XWayland, whose grabs miss what is typed in Wayland's windows.
    static TGlobalShortcut* Instance();

    // Lets go of the key held and grabs Key, with every state of the lock keys.
    TState SetKey(const QKeySequence& Key);
    const QKeySequence& Key() const { return FKey; }
    TState State() const { return FState; }
    // What SetKey(Key) would give now; the key held stays held.
    TState Probe(const QKeySequence& Key);

signals:
    // The key was pressed, whichever window had the keyboard.
    void Activated();

private:
    TGlobalShortcut();
    void ReadMappings();
    std::vector<TKeyGrab> GrabsOf(const QKeySequence& Key) const;
    // Ready when Key, of the grabs Grabs, can be grabbed unless another program holds it.
    static TState Possible(const QKeySequence& Key, const std::vector<TKeyGrab>& Grabs);
    // Grabs all of Grabs, or none: false, with those taken let go again, when one failed.
    bool Grab(const std::vector<TKeyGrab>& Grabs);
    void Ungrab(const std::vector<TKeyGrab>& Grabs);
    void KeyboardMapChanged();

    TKeyboardMap FMap;
    TModifierMasks FMasks;
    QKeySequence FKey;
    TState FState = TState::Off;
    std::vector<TKeyGrab> FGrabs;
};
