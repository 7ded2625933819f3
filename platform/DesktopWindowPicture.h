#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <cstdint>

// The picture a file manager's desktop window (pcmanfm-qt, Plasma's desktop) draws,
// for where no wallpaper setter publishes a root picture and no compositor shows
// the desktop through. The window lies under ours, whose pixels hide its own, so
// the server is asked to keep that window's whole picture aside (automatic
// redirection through the Composite extension) and to say when it changes (Damage).
class TDesktopWindowPicture : public QObject
{
    Q_OBJECT

public:
    // Self is the window that shows the picture; it never counts as a desktop window.
    TDesktopWindowPicture(QObject* Parent, std::uint32_t Self);
    ~TDesktopWindowPicture() override;

    // The desktop window's picture under RootRect (root coordinates, device pixels);
    // null when no desktop window covers it or the server lacks the extensions.
    QImage Grab(const QRect& RootRect);
    // Lets the desktop window go, e.g. while a compositor shows it anyway.
    void Release();

signals:
    // The desktop window painted anew.
    void Changed();

private:
    bool ExtensionsPresent();
    std::uint32_t TopDesktopWindow() const;
    void Follow(std::uint32_t Window);

    std::uint32_t FSelf;
    std::uint32_t FWindow = 0;
    std::uint32_t FDamage = 0;
    // 0 not asked yet, 1 present, -1 missing.
    int FExtensions = 0;
};
