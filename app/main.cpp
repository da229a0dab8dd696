#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    runivo::PrepareApplication(app);
    return runivo::RunEditor(app);
}
