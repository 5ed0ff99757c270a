#include "app/MainWidget.h"
#include "app/Translation.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    selectLanguage();
    MainWidget mainWidget;
    mainWidget.show();
    return application.exec();
}
