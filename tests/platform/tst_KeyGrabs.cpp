/*
 * Tests turning Qt shortcuts into X key grabs on a small keyboard described by hand. Keyboard()
 * and ModifierKeys() give the symbol table and modifier map a server would report.
 * TModifierMasks::FromMapping derives the Alt, Super and lock bits from them, and KeyGrabs expands
 * a shortcut into key code and modifier pairs. PressMatches checks an incoming press against those
 * pairs, and TakesTyping flags shortcuts that would swallow ordinary typing. Sorted and
 * InEveryLockState put actual and expected grabs in the same order so they compare directly.
 */
#include "platform/KeyGrabs.h"

#include <QtTest>
#include <X11/XF86keysym.h>
#include <X11/keysym.h>
#include <algorithm>

namespace {

// These are the X core modifier bits: Shift is bit 0, Lock 1, Control 2, Mod1 3 and Mod4 6. The
// lock states below use bits 1 (0x02), 4 (Mod2, 0x10) and 7 (Mod5, 0x80).
constexpr std::uint16_t Shift = 0x01;
constexpr std::uint16_t Control = 0x04;
constexpr std::uint16_t Mod1 = 0x08;
constexpr std::uint16_t Mod4 = 0x40;
// Caps Lock, Num Lock (Mod2) and Scroll Lock (Mod5) on this keyboard, in every combination.
const std::vector<std::uint16_t> LockStates = {0x00, 0x02, 0x10, 0x12, 0x80, 0x82, 0x90, 0x92};

// A small keyboard of two levels per key, as the server describes one: a key code
// and the symbols it types.
TKeyboardMap Keyboard()
{
    TKeyboardMap Map;
    // Symbols for key code K start at index (K - 8) * KeysymsPerKeycode.
    Map.MinKeycode = 8;
    Map.KeysymsPerKeycode = 2;
    // 200 key codes of two levels each cover codes 8 to 207, which takes in the highest code used,
    // 200.
    Map.Keysyms.assign(2 * 200, 0);
    const auto Key = [&Map](std::uint8_t Keycode, std::uint32_t Low, std::uint32_t High) {
        // For example, key 38 fills slots 60 (a) and 61 (A).
        Map.Keysyms[2 * (Keycode - 8)] = Low;
        Map.Keysyms[2 * (Keycode - 8) + 1] = High;
    };
    Key(10, XK_1, XK_exclam);
    Key(23, XK_Tab, XK_ISO_Left_Tab);
    Key(37, XK_Control_L, 0);
    Key(38, XK_a, XK_A);
    Key(47, XK_odiaeresis, XK_Odiaeresis);
    Key(50, XK_Shift_L, 0);
    Key(52, XK_z, XK_Z);
    // Meta sits on the second level of the Alt key.
    Key(64, XK_Alt_L, XK_Meta_L);
    Key(66, XK_Caps_Lock, 0);
    Key(71, XK_F5, 0);
    Key(77, XK_Num_Lock, 0);
    Key(78, XK_Scroll_Lock, 0);
    Key(94, XK_less, XK_greater);
    Key(133, XK_Super_L, 0);
    Key(195, XF86XK_Calendar, 0);
    // A second key for the same symbols, as some keyboards have.
    Key(200, XK_less, XK_greater);
    return Map;
}

// Two key codes per modifier: Shift, Lock, Control, Mod1 to Mod5.
std::vector<std::uint8_t> ModifierKeys(bool WithSuper)
{
    // There are eight modifiers with two slots each, matching the 2 passed to FromMapping. Index 0
    // is Shift (50), 2 Lock (Caps, 66), 4 Control (37), 6 Mod1 (Alt, 64), 8 Mod2 (Num Lock, 77),
    // 10 Mod3 (empty), 12 Mod4 (Super 133 or nothing) and 14 Mod5 (Scroll Lock, 78).
    return {50, 0, 66, 0, 37, 0, 64, 0, 77, 0, 0, 0, std::uint8_t(WithSuper ? 133 : 0), 0, 78, 0};
}

std::vector<TKeyGrab> Sorted(std::vector<TKeyGrab> Grabs)
{
    // Sorts by key code, then by modifiers, so the order in which KeyGrabs returns its pairs does
    // not matter.
    std::sort(Grabs.begin(), Grabs.end(), [](const TKeyGrab& A, const TKeyGrab& B) {
        return std::tie(A.Keycode, A.Modifiers) < std::tie(B.Keycode, B.Modifiers);
    });
    return Grabs;
}

// Each key code with Modifiers and every state of the locks.
std::vector<TKeyGrab> InEveryLockState(std::vector<std::uint8_t> Keycodes, std::uint16_t Modifiers)
{
    // With key codes given in ascending order and Modifiers free of lock bits, the output is
    // already in Sorted's order, because OR-ing disjoint bits keeps LockStates ascending.
    std::vector<TKeyGrab> Grabs;
    for (const std::uint8_t Keycode : Keycodes)
        for (const std::uint16_t Locks : LockStates)
            Grabs.push_back({Keycode, std::uint16_t(Modifiers | Locks)});
    return Grabs;
}

} // namespace

// Lets a byte vector be a QTest column.
Q_DECLARE_METATYPE(std::vector<std::uint8_t>)

class TestKeyGrabs : public QObject
{
    Q_OBJECT

private slots:
    void modifierMasksFromTheServersMapping()
    {
        const TModifierMasks Masks = TModifierMasks::FromMapping(Keyboard(), ModifierKeys(true), 2);
        QCOMPARE(Masks.Alt, Mod1);
        QCOMPARE(Masks.Super, Mod4);
        QCOMPARE(Masks.NumLock, std::uint16_t(0x10));
        QCOMPARE(Masks.ScrollLock, std::uint16_t(0x80));
        // 0x02 (Caps) | 0x10 (Num) | 0x80 (Scroll) gives 0x92.
        QCOMPARE(Masks.Locks(), std::uint16_t(0x92));
        // A keyboard without a Super key has no modifier for Qt's Meta.
        QCOMPARE(TModifierMasks::FromMapping(Keyboard(), ModifierKeys(false), 2).Super, 0);
    }

    void keysymsOfQtKeys_data()
    {
        QTest::addColumn<int>("Key");
        QTest::addColumn<std::uint32_t>("Keysym");
        // Qt's letter key maps to the upper-case keysym.
        QTest::newRow("letter") << int(Qt::Key_Z) << std::uint32_t(XK_Z);
        QTest::newRow("Latin-1 letter") << int(Qt::Key_Odiaeresis) << std::uint32_t(XK_Odiaeresis);
        QTest::newRow("punctuation") << int(Qt::Key_Exclam) << std::uint32_t(XK_exclam);
        QTest::newRow("function key") << int(Qt::Key_F5) << std::uint32_t(XK_F5);
        QTest::newRow("F35") << int(Qt::Key_F35) << std::uint32_t(XK_F35);
        // Backtab becomes ISO_Left_Tab, the shifted level of key 23.
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << std::uint32_t(XK_ISO_Left_Tab);
        QTest::newRow("page down") << int(Qt::Key_PageDown) << std::uint32_t(XK_Next);
        QTest::newRow("calendar key") << int(Qt::Key_Calendar) << std::uint32_t(XF86XK_Calendar);
        // Zero stands for no keysym, both for keys X does not know and for a modifier pressed on
        // its own.
        QTest::newRow("unknown") << int(Qt::Key_Launch0) << std::uint32_t(0);
        QTest::newRow("modifier alone") << int(Qt::Key_Control) << std::uint32_t(0);
    }
    void keysymsOfQtKeys()
    {
        QFETCH(int, Key);
        QFETCH(std::uint32_t, Keysym);
        QCOMPARE(KeysymOfQtKey(Qt::Key(Key)), Keysym);
    }

    // A shortcut is caught with Caps Lock, Num Lock and Scroll Lock in any state, on each
    // key that types it, at the level the keyboard has it.
    void grabsOfAShortcut_data()
    {
        QTest::addColumn<int>("Shortcut");
        QTest::addColumn<std::vector<std::uint8_t>>("Keycodes");
        QTest::addColumn<int>("Modifiers");
        // The expected modifiers are the shortcut's own mapped through the masks: Ctrl becomes
        // Control, Alt becomes Mod1 and Meta becomes Mod4. No Shift is added even though Z is on
        // key 52's second level.
        QTest::newRow("Ctrl+Alt+Z") << (Qt::CTRL | Qt::ALT | Qt::Key_Z).toCombined()
                                    << std::vector<std::uint8_t>{52} << int(Control | Mod1);
        QTest::newRow("Meta+F5") << (Qt::META | Qt::Key_F5).toCombined()
                                 << std::vector<std::uint8_t>{71} << int(Mod4);
        // Qt records Shift+Tab as Shift with Backtab, and the grab keeps Shift on key 23.
        QTest::newRow("Shift+Tab as Qt records it") << (Qt::SHIFT | Qt::Key_Backtab).toCombined()
                                                    << std::vector<std::uint8_t>{23} << int(Shift);
        QTest::newRow("Shift+1 as Qt records it") << (Qt::SHIFT | Qt::Key_Exclam).toCombined()
                                                  << std::vector<std::uint8_t>{10} << int(Shift);
        QTest::newRow("Latin-1 letter") << (Qt::ALT | Qt::Key_Odiaeresis).toCombined()
                                        << std::vector<std::uint8_t>{47} << int(Mod1);
        // Both keys carrying "<" are grabbed; they are listed in ascending order to match Sorted.
        QTest::newRow("two keys type it") << (Qt::CTRL | Qt::Key_Less).toCombined()
                                          << std::vector<std::uint8_t>{94, 200} << int(Control);
        // The keypad flag adds no bits to the grab.
        QTest::newRow("keypad flag ignored")
            << (Qt::KeypadModifier | Qt::ControlModifier | Qt::Key_F5).toCombined()
            << std::vector<std::uint8_t>{71} << int(Control);
        // A key with no modifiers still gets all eight lock states.
        QTest::newRow("media key alone")
            << int(Qt::Key_Calendar) << std::vector<std::uint8_t>{195} << 0;
    }
    void grabsOfAShortcut()
    {
        QFETCH(int, Shortcut);
        QFETCH(std::vector<std::uint8_t>, Keycodes);
        QFETCH(int, Modifiers);
        const TModifierMasks Masks = TModifierMasks::FromMapping(Keyboard(), ModifierKeys(true), 2);
        const std::vector<TKeyGrab> Grabs =
            KeyGrabs(QKeyCombination::fromCombined(Shortcut), Keyboard(), Masks);
        QCOMPARE(Sorted(Grabs), InEveryLockState(Keycodes, std::uint16_t(Modifiers)));
    }

    void noGrabForWhatTheKeyboardCannotType_data()
    {
        QTest::addColumn<int>("Shortcut");
        QTest::addColumn<bool>("WithSuper");
        // F20 appears on no key of this keyboard.
        QTest::newRow("no such key") << (Qt::CTRL | Qt::Key_F20).toCombined() << true;
        QTest::newRow("unknown to X") << (Qt::CTRL | Qt::Key_Launch0).toCombined() << true;
        // With no Super in the modifier map, Meta has no bit, so no grab can be made.
        QTest::newRow("Meta without Super") << (Qt::META | Qt::Key_A).toCombined() << false;
        QTest::newRow("AltGr") << (Qt::GroupSwitchModifier | Qt::Key_A).toCombined() << true;
    }
    void noGrabForWhatTheKeyboardCannotType()
    {
        QFETCH(int, Shortcut);
        QFETCH(bool, WithSuper);
        const TModifierMasks Masks =
            TModifierMasks::FromMapping(Keyboard(), ModifierKeys(WithSuper), 2);
        QVERIFY(KeyGrabs(QKeyCombination::fromCombined(Shortcut), Keyboard(), Masks).empty());
    }

    void grabsWithoutScrollLockOnAModifier()
    {
        // Most keyboards leave Scroll Lock off the modifiers: four lock states, not eight.
        std::vector<std::uint8_t> Modifiers = ModifierKeys(true);
        // Slot 14 is Mod5's first slot, which holds Scroll Lock. Clearing it leaves only 0x02 and
        // 0x10 as locks, giving 2 × 2 = 4 states.
        Modifiers[14] = 0;
        const TModifierMasks Masks = TModifierMasks::FromMapping(Keyboard(), Modifiers, 2);
        // Written in Sorted's order: 0x0C, 0x0E, 0x1C, 0x1E.
        const std::vector<TKeyGrab> Expected = {{52, Control | Mod1},
                                                {52, Control | Mod1 | 0x02},
                                                {52, Control | Mod1 | 0x10},
                                                {52, Control | Mod1 | 0x12}};
        QCOMPARE(Sorted(KeyGrabs(Qt::CTRL | Qt::ALT | Qt::Key_Z, Keyboard(), Masks)), Expected);
    }

    void keysTypedEverywhereNeedAModifier_data()
    {
        QTest::addColumn<int>("Shortcut");
        QTest::addColumn<bool>("Typing");
        // The rows expect true when the shortcut has no Control, Alt or Meta and its key types
        // text or moves through it; Shift alone does not change this. They expect false once such
        // a modifier is present, and for function, Pause and media keys.
        QTest::newRow("letter") << int(Qt::Key_Z) << true;
        QTest::newRow("Shift+letter") << (Qt::SHIFT | Qt::Key_Z).toCombined() << true;
        QTest::newRow("Latin-1 letter") << int(Qt::Key_Odiaeresis) << true;
        QTest::newRow("space") << int(Qt::Key_Space) << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("Shift+Tab") << (Qt::SHIFT | Qt::Key_Backtab).toCombined() << true;
        QTest::newRow("arrow") << int(Qt::Key_Down) << true;
        QTest::newRow("Ctrl+letter") << (Qt::CTRL | Qt::Key_Z).toCombined() << false;
        QTest::newRow("Alt+arrow") << (Qt::ALT | Qt::Key_Down).toCombined() << false;
        QTest::newRow("Meta+space") << (Qt::META | Qt::Key_Space).toCombined() << false;
        QTest::newRow("function key") << int(Qt::Key_F9) << false;
        QTest::newRow("Pause") << int(Qt::Key_Pause) << false;
        QTest::newRow("calendar key") << int(Qt::Key_Calendar) << false;
    }
    void keysTypedEverywhereNeedAModifier()
    {
        QFETCH(int, Shortcut);
        QFETCH(bool, Typing);
        QCOMPARE(TakesTyping(QKeyCombination::fromCombined(Shortcut)), Typing);
    }

    void pressesMatchWhateverTheLocksAndButtons_data()
    {
        QTest::addColumn<int>("Keycode");
        QTest::addColumn<int>("State");
        QTest::addColumn<bool>("Matches");
        // Lock bits and 0x100 (mouse button 1 held) are ignored. Beyond those, the state must
        // equal Control|Mod1 exactly, so an extra Shift or a missing Alt fails, as does any other
        // key code.
        QTest::newRow("plain") << 52 << int(Control | Mod1) << true;
        QTest::newRow("Num Lock and Caps Lock on") << 52 << int(Control | Mod1 | 0x12) << true;
        QTest::newRow("a mouse button held") << 52 << int(Control | Mod1 | 0x100) << true;
        QTest::newRow("Shift as well") << 52 << int(Shift | Control | Mod1) << false;
        QTest::newRow("Alt missing") << 52 << int(Control) << false;
        QTest::newRow("another key") << 38 << int(Control | Mod1) << false;
    }
    void pressesMatchWhateverTheLocksAndButtons()
    {
        QFETCH(int, Keycode);
        QFETCH(int, State);
        QFETCH(bool, Matches);
        const TModifierMasks Masks = TModifierMasks::FromMapping(Keyboard(), ModifierKeys(true), 2);
        const std::vector<TKeyGrab> Grabs =
            KeyGrabs(Qt::CTRL | Qt::ALT | Qt::Key_Z, Keyboard(), Masks);
        QCOMPARE(PressMatches(Grabs, std::uint8_t(Keycode), std::uint16_t(State), Masks), Matches);
    }
};

QTEST_APPLESS_MAIN(TestKeyGrabs)
#include "tst_KeyGrabs.moc"
