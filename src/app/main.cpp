#include "app/Translation.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    selectLanguage();
    QWidget window;
    window.show();
    return application.exec();
}
