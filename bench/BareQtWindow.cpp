// The floor the toolkit sets: a frameless Qt window of the calendar's size and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication Application(argc, argv);
    QWidget Window(nullptr, Qt::FramelessWindowHint);
    Window.resize(172, 134);
    Window.show();
    return Application.exec();
}
