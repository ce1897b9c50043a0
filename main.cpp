// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarvan"));
    QApplication::setApplicationName(QStringLiteral("tarvan"));
    return tarvan::windows::runProgram();
}
