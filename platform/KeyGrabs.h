#pragma once

#include <QKeyCombination>
#include <cstdint>
#include <vector>

// What a key grabbed for the whole X display is made of, worked out from the server's
// keyboard and modifier mappings without asking the server anything: the key codes
// that type a Qt key, the X modifier masks of Qt's modifiers, and one grab for each
// state of the lock keys, since the server matches a grab's modifiers exactly and a
// shortcut must work with NumLock or CapsLock on.

// The server's keyboard mapping: KeysymsPerKeycode symbols for each key code from
// MinKeycode on.
struct TKeyboardMap
{
    std::uint8_t MinKeycode = 8;
    int KeysymsPerKeycode = 0;
    std::vector<std::uint32_t> Keysyms;

    // The key codes that carry Keysym at any level.
    std::vector<std::uint8_t> KeycodesOf(std::uint32_t Keysym) const;
};

// The X modifier masks of the modifier keys; 0 for one that no modifier holds.
struct TModifierMasks
{
    std::uint16_t Alt = 0;
    std::uint16_t Super = 0;
    std::uint16_t NumLock = 0;
    std::uint16_t ScrollLock = 0;

    // From the server's modifier mapping: KeycodesPerModifier key codes for each of the
    // eight modifiers (Shift, Lock, Control, Mod1 to Mod5), 0 for an empty place.
    static TModifierMasks FromMapping(const TKeyboardMap& Map,
                                      const std::vector<std::uint8_t>& ModifierKeycodes,
                                      int KeycodesPerModifier);
    // The lock modifiers a grab must not depend on: CapsLock, NumLock, ScrollLock.
    std::uint16_t Locks() const;
};

struct TKeyGrab
{
    std::uint8_t Keycode = 0;
    std::uint16_t Modifiers = 0;

    bool operator==(const TKeyGrab&) const = default;
};

// The X keysym of Key, a Qt key without modifiers; 0 for a key this does not know.
std::uint32_t KeysymOfQtKey(Qt::Key Key);

// Whether Key, taken for the whole display, would take from every program a key people
// type, edit or move with: such a key without Ctrl, Alt or Meta.
bool TakesTyping(QKeyCombination Key);

// The grabs that catch Key with every state of the lock keys: each key code that types
// it, with its modifiers and each combination of the locks. Empty when the keyboard has
// no such key, or when a modifier of Key has no X modifier here (Meta without a Super
// key, AltGr).
std::vector<TKeyGrab> KeyGrabs(QKeyCombination Key, const TKeyboardMap& Map,
                               const TModifierMasks& Masks);

// Whether a press of Keycode with the modifier State (as a key event gives it, buttons
// and locks included) is one of Grabs.
bool PressMatches(const std::vector<TKeyGrab>& Grabs, std::uint8_t Keycode, std::uint16_t State,
                  const TModifierMasks& Masks);
