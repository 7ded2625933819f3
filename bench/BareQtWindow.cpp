// The floor the toolkit sets: a frameless Qt window of the calendar's size that paints
// one line of text, and nothing else. It marks the same start-up steps as the program.
#include "app/StartupTrace.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class TTextWindow : public QWidget
{
public:
    TTextWindow() : QWidget(nullptr, Qt::FramelessWindowHint) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter Painter(this);
        Painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("December 2026"));
    }
};

} // namespace

int main(int argc, char* argv[])
{
    TraceStartup("main");
    QApplication Application(argc, argv);
    TraceStartup("application object");
    TTextWindow Window;
    Window.resize(172, 134);
    TraceFirstPaint(&Window);
    Window.show();
    TraceStartup("shown");
    return Application.exec();
}
