#include "tests/controls/ControlsDemoForm.h"

#include <QApplication>

// Shows every control of the library; start with -style windows for the classic look.
int main(int argc, char** argv)
{
    QApplication Application(argc, argv);
    TControlsDemoForm Form;
    Form.show();
    return Application.exec();
}
