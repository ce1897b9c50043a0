// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kept in this header: the choosers are small, and a file of their own would regroup the
// batches the unity build compiles together.
#include "platform/user_folders.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>

namespace tarvan::windows {

// Qt's own file chooser over `parent`, right to left, in Persian (its captions come from
// Qt's Persian translation, loaded at start), titled `title` (the caption of what opened it)
// or, when that is empty, with the title of `parent`'s window. It opens in the program's
// folder in the user's documents ("Tarvan"), where the program writes its files, unless
// `proposed` is an absolute path; a proposed file name is written in for the person.
// Empty when the person cancels.
inline QString chooseFileToSave(QWidget *parent, const QString &title, const QString &proposed,
                                const QString &filter = QString());
inline QString chooseFileToOpen(QWidget *parent, const QString &title, const QString &proposed,
                                const QString &filter = QString());
inline QString chooseFolder(QWidget *parent, const QString &title, const QString &proposed = QString());

namespace file_chooser_detail {

enum class Kind { Save, Open, Folder };

inline QString choose(Kind kind, QWidget *parent, const QString &title, const QString &proposed, const QString &filter)
{
    QWidget *window = parent ? parent->window() : nullptr;
    QFileDialog dialog(window, title.isEmpty() && window ? window->windowTitle() : title);
    // Qt's own dialog, which speaks the translation the program loaded, on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLayoutDirection(Qt::RightToLeft);
    dialog.setAttribute(Qt::WA_QuitOnClose, false);
    // Names only: the detailed view's kinds and sizes are the system's English descriptions.
    dialog.setViewMode(QFileDialog::List);
    // A proposal without a folder of its own lands in the program's folder.
    QString start = proposed;
    if (start.isEmpty() || QFileInfo(start).isRelative()) {
        const QString documents = userDocumentsFolder();
        if (!documents.isEmpty())
            start = start.isEmpty() ? documents : QDir(documents).filePath(start);
    }
    switch (kind) {
    case Kind::Save: {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // A filter of one extension ("PDF (*.pdf)") gives a typed name without one its own.
        static const QRegularExpression oneExtension(QStringLiteral("^[^(]*\\(\\*\\.(\\w+)\\)$"));
        if (const auto m = oneExtension.match(filter.trimmed()); m.hasMatch())
            dialog.setDefaultSuffix(m.captured(1));
        break;
    }
    case Kind::Open:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case Kind::Folder:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    if (!filter.isEmpty())
        dialog.setNameFilter(filter);
    const QFileInfo info(start);
    if (kind == Kind::Folder || info.isDir()) {
        dialog.setDirectory(start);
    } else {
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace file_chooser_detail

inline QString chooseFileToSave(QWidget *parent, const QString &title, const QString &proposed, const QString &filter)
{
    return file_chooser_detail::choose(file_chooser_detail::Kind::Save, parent, title, proposed, filter);
}

inline QString chooseFileToOpen(QWidget *parent, const QString &title, const QString &proposed, const QString &filter)
{
    return file_chooser_detail::choose(file_chooser_detail::Kind::Open, parent, title, proposed, filter);
}

inline QString chooseFolder(QWidget *parent, const QString &title, const QString &proposed)
{
    return file_chooser_detail::choose(file_chooser_detail::Kind::Folder, parent, title, proposed, QString());
}

} // namespace tarvan::windows
