// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/outside_file.h"
#include "db/process_heap.h"
#include "app/windows/startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // A copy started only to read a file from outside never opens a window.
    if (const int rc = tarvan::outside::runReaderIfAsked(argc, argv); rc >= 0)
        return rc;
    tarvan::db::keepFreedHeap();
    // The portal window's embedded browser shares the program's graphics contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarvan"));
    QApplication::setApplicationName(QStringLiteral("tarvan"));
    return tarvan::windows::runProgram();
}
