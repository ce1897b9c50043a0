// SPDX-License-Identifier: GPL-3.0-or-later
// The headers that nearly every test file includes, compiled once and shared by every test
// program.
#pragma once
#include "pch_windows.h"
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
