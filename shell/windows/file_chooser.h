// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kept in this header: the choosers are small, and a file of their own would regroup the
// batches the unity build compiles together.
#include "platform/user_folders.h"
#include "shell/windows/notice_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIcon>
#include <QLineEdit>
#include <QRegularExpression>
#include <QString>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTimer>

namespace tarvan::windows {

// Qt's own file chooser over `parent`, right to left, in Persian (its captions come from
// Qt's Persian translation, loaded at start), titled `title` (the caption of what opened it)
// or, when that is empty, with the title of `parent`'s window. It opens in the program's
// folder in the user's documents ("Tarvan"), where the program writes its files, unless
// `proposed` is an absolute path; a proposed file name is written in for the person.
// Paths and file names, which are Latin, read left to right inside the Persian dialog; a
// filter's patterns are not shown, only its (Persian) name. When it closes, the keys go back
// to the window that opened it. Empty when the person cancels.
inline QString chooseFileToSave(QWidget *parent, const QString &title, const QString &proposed,
                                const QString &filter = QString());
inline QString chooseFileToOpen(QWidget *parent, const QString &title, const QString &proposed,
                                const QString &filter = QString());
inline QString chooseFolder(QWidget *parent, const QString &title, const QString &proposed = QString());

namespace file_chooser_detail {

enum class Kind { Save, Open, Folder };

// The folder box paints its path in the program's direction whatever its own; this paints
// it as Qt's chooser does, left to right, so that "/root/Documents" is not shown as
// "root/Documents/".
class PathBoxPainter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QComboBox *>(watched);
        if (!box || event->type() != QEvent::Paint)
            return false;
        QStylePainter painter(box);
        painter.setLayoutDirection(Qt::LeftToRight);
        painter.setPen(box->palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.direction = Qt::LeftToRight;
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        option.iconSize = box->iconSize();
        option.currentIcon = box->itemIcon(box->currentIndex());
        const QRect text = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        option.currentText = option.fontMetrics.elidedText(box->currentText(), Qt::ElideMiddle,
                                                           text.width() - option.iconSize.width() - 4);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        return true;
    }
};

// The dialog's controls that show paths and file names: its name box, the views over the
// file system and the box that shows the folder it opened in.
inline void showPathsLeftToRight(QFileDialog &dialog)
{
    for (QLineEdit *box : dialog.findChildren<QLineEdit *>())
        box->setLayoutDirection(Qt::LeftToRight);
    for (QAbstractItemView *view : dialog.findChildren<QAbstractItemView *>())
        if (qobject_cast<QFileSystemModel *>(view->model()))
            view->setLayoutDirection(Qt::LeftToRight);
    const QString folder = QDir::toNativeSeparators(dialog.directory().absolutePath());
    for (QComboBox *box : dialog.findChildren<QComboBox *>())
        if (box->currentText() == folder) {
            box->setLayoutDirection(Qt::LeftToRight);
            box->installEventFilter(new PathBoxPainter(&dialog));
        }
}

// The dialog's buttons show their whole Persian caption: right to left, the style draws an
// icon's button with the caption pushed past the button's left edge ("بازکردن" lost its last
// letter), so the buttons go without icons, as wide as their caption needs.
inline void fitButtonCaptions(QFileDialog &dialog)
{
    for (QAbstractButton *b : dialog.findChildren<QAbstractButton *>())
        if (b->inherits("QPushButton")) {
            b->setIcon(QIcon());
            b->setMinimumWidth(b->sizeHint().width() + 2 * b->fontMetrics().averageCharWidth());
        }
}

inline QString choose(Kind kind, QWidget *parent, const QString &title, const QString &proposed, const QString &filter)
{
    QWidget *window = parent ? parent->window() : nullptr;
    KeyboardReturn back;
    back.remember(window);
    QFileDialog dialog(window, title.isEmpty() && window ? window->windowTitle() : title);
    // Qt's own dialog, which speaks the translation the program loaded, on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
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
    showPathsLeftToRight(dialog);
    // The dialog asks for the keyboard once it is mapped, and its captions (set as the mode
    // and the selection change) are fitted then.
    QTimer::singleShot(0, &dialog, [&dialog] {
        fitButtonCaptions(dialog);
        dialog.raise();
        dialog.activateWindow();
    });
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    const QString path = chosen ? dialog.selectedFiles().constFirst() : QString();
    back.giveBack();
    return path;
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
