// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_texts.h"

#include "geometry_check.h"

#include "catalogue/value_lists.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QTreeView>

namespace tarvan::test {

namespace {

// Latin words the pharmacy reads as they are: key names, codes and units.
const QSet<QString> &allowedWords()
{
    static const QSet<QString> words{
        // keys
        QStringLiteral("ESC"), QStringLiteral("ENTER"), QStringLiteral("SHIFT"), QStringLiteral("CTRL"),
        QStringLiteral("ALT"), QStringLiteral("TAB"), QStringLiteral("DEL"), QStringLiteral("INS"),
        QStringLiteral("INSERT"), QStringLiteral("HOME"), QStringLiteral("END"), QStringLiteral("SPACE"),
        QStringLiteral("PGUP"), QStringLiteral("PGDN"),
        // codes and abbreviations written in Latin in Iran's pharmacies and insurers
        QStringLiteral("OTC"), QStringLiteral("HIX"), QStringLiteral("IP"), QStringLiteral("ID"),
        QStringLiteral("ATC"), QStringLiteral("GTIN"), QStringLiteral("IRC"), QStringLiteral("IRX"), QStringLiteral("MS"),
        QStringLiteral("XML"), QStringLiteral("PDF"), QStringLiteral("SMS"), QStringLiteral("CD"),
        // the social-security service's one-time code and a pack's unit code
        QStringLiteral("OTP"), QStringLiteral("UID"),
        // paper sizes and the confirming button
        QStringLiteral("A4"), QStringLiteral("A5"), QStringLiteral("OK"),
        // the pharmacy's location number that the health insurer's caption shows with its HIX
        QStringLiteral("GLN"),
        // the Latin dosing abbreviations prescriptions are written with
        QStringLiteral("BID"), QStringLiteral("TDS"), QStringLiteral("QD"),
        // the health insurer's dose-form letters, which its prescription lines carry and the
        // line editor's shape list shows beside each form's name
        QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("G"), QStringLiteral("S"),
        QStringLiteral("I"), QStringLiteral("R"), QStringLiteral("Z"), QStringLiteral("D"), QStringLiteral("O"),
        // units and dose forms
        QStringLiteral("MG"), QStringLiteral("ML"), QStringLiteral("MCG"), QStringLiteral("IU"),
        QStringLiteral("CC"), QStringLiteral("GR"), QStringLiteral("KG"),
        // the clinic reception's one-letter button that empties its entry strip
        QStringLiteral("D"),
        // the clinic reception's one-letter button that opens the referral letters
        QStringLiteral("E"),
        // the hospital lines grid's column of the outside-coverage mark
        QStringLiteral("K"),
        // the influenza triage codes shown by the outcome editor's choices (A, C, D are above)
        QStringLiteral("B"),
        // the serum set the accessories buttons add by its product name ("SET OF SERUM"), and
        // the age the patient register computes ("%d year %d month %d day"), written so in the
        // pharmacy's program
        QStringLiteral("SET"), QStringLiteral("OF"), QStringLiteral("SERUM"),
        QStringLiteral("YEAR"), QStringLiteral("MONTH"), QStringLiteral("DAY"),
        // the triage follow-up's findings: the central nervous system and the influenza
        // strain ("H1N1", read as two words), written so on the clinic's forms
        QStringLiteral("CNS"), QStringLiteral("H1"), QStringLiteral("N1"),
    };
    return words;
}

bool allowed(const QString &word)
{
    static const QRegularExpression functionKey(QStringLiteral("^F[0-9]{1,2}$"));
    return functionKey.match(word).hasMatch() || allowedWords().contains(word.toUpper());
}

// A control's own name shown as its caption ("CheckBox20", "Button98", "Label3").
bool looksLikeControlName(const QString &text, const QSet<QString> &names)
{
    static const QRegularExpression generated(QStringLiteral("^T?[A-Z][A-Za-z]+[0-9]+$"));
    const QString t = text.trimmed();
    return names.contains(t) || (generated.match(t).hasMatch() && !allowed(t));
}

// A caption that is only one Latin letter, a bare key name or "OK" ("D", "S", "F4", "a")
// tells a Persian reader nothing by itself: it needs a tooltip that says what it does.
bool bareLatinCaption(const QString &text)
{
    static const QRegularExpression bare(QStringLiteral("^(?:[A-Za-z]|F[0-9]{1,2}|OK|ESC|ENTER|DEL|INS|TAB|HOME|END)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return bare.match(text.trimmed()).hasMatch();
}

QString plain(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
}

struct Caption {
    const QWidget *widget;
    QString where;
    QString text;
};

QList<Caption> captionsOf(const QWidget *w)
{
    QList<Caption> list;
    const auto add = [&](const QString &where, const QString &text) {
        if (!text.trimmed().isEmpty())
            list.append({w, where, text});
    };
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        // A label that shows data (an item's name) rather than a caption says so.
        if (!label->property("dataDisplay").toBool())
            add(QStringLiteral("caption"), plain(label->text()));
    }
    else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        add(QStringLiteral("caption"), QString(button->text()).remove(QLatin1Char('&')));
    else if (const auto *group = qobject_cast<const QGroupBox *>(w))
        add(QStringLiteral("title"), group->title());
    else if (const auto *tabs = qobject_cast<const QTabBar *>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            add(QStringLiteral("tab"), tabs->tabText(i));
    } else if (const auto *edit = qobject_cast<const QLineEdit *>(w)) {
        add(QStringLiteral("placeholder"), edit->placeholderText());
    } else if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
        // The item master keeps dose forms in Latin (as it keeps item names): those lists
        // offer stored values, not captions.
        for (int i = 0; i < combo->count(); ++i)
            if (!catalogue::latinForms().contains(combo->itemText(i)) && !catalogue::entryLatinForms().contains(combo->itemText(i)))
                add(QStringLiteral("list entry"), combo->itemText(i));
    }
    if (const auto *view = qobject_cast<const QAbstractItemView *>(w); view && view->model()) {
        const QHeaderView *header = nullptr;
        if (const auto *table = qobject_cast<const QTableView *>(view))
            header = table->horizontalHeader();
        else if (const auto *tree = qobject_cast<const QTreeView *>(view))
            header = tree->header();
        if (header && !header->isHidden()) {
            for (int c = 0; c < view->model()->columnCount(); ++c)
                if (!header->isSectionHidden(c))
                    add(QStringLiteral("column title"), view->model()->headerData(c, Qt::Horizontal).toString());
        }
    }
    return list;
}

bool hasTitleBar(const QWidget *window)
{
    const Qt::WindowFlags flags = window->windowFlags();
    if (flags.testFlag(Qt::FramelessWindowHint) || window->windowType() == Qt::Popup
        || window->windowType() == Qt::ToolTip || window->windowType() == Qt::SplashScreen)
        return false;
    return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowTitleHint);
}

} // namespace

QStringList foreignWords(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+[0-9]*"));
    // A key with its modifiers ("Ctrl+A", "Shift+F1") names a key, whatever its letter.
    static const QRegularExpression keyCombination(QStringLiteral("\\b(?:Ctrl|Shift|Alt)\\s*\\+\\s*[A-Za-z0-9]+\\b"),
                                                   QRegularExpression::CaseInsensitiveOption);
    // A file's path ("/home/x/a.pdf", "C:\\x\\a.pdf") is the user's own disk, told as it is.
    static const QRegularExpression filePath(QStringLiteral("\\S*[/\\\\]\\S*"));
    // A stored name set apart in a left-to-right isolate (shownName, shownPath) is data told as
    // it is, such as a drug's Latin name.
    static const QRegularExpression isolated(QStringLiteral("\u2066[^\u2069]*\u2069"));
    const QString rest = QString(text).remove(isolated).remove(keyCombination).remove(filePath);
    QStringList found;
    for (auto it = word.globalMatch(rest); it.hasNext();) {
        const QString w = it.next().captured();
        if (!allowed(w))
            found << w;
    }
    return found;
}

QStringList foreignTextOffences(const QWidget *window)
{
    QStringList offences;
    const QString windowName = controlPath(window);
    if (hasTitleBar(window)) {
        const QString title = window->windowTitle();
        if (title.trimmed().isEmpty())
            offences << QStringLiteral("%1: no title (the title bar shows the program's Latin name)").arg(windowName);
        else if (const QStringList words = foreignWords(title); !words.isEmpty())
            offences << QStringLiteral("%1: title \"%2\" (%3)").arg(windowName, title, words.join(QLatin1Char(' ')));
    }
    QSet<QString> names;
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    for (const QWidget *w : all)
        if (!w->objectName().isEmpty())
            names.insert(w->objectName());
    for (const QWidget *w : all) {
        // A child window (a dialog kept by this one) is walked as a window of its own.
        if (w->window() != window)
            continue;
        for (const Caption &c : captionsOf(w)) {
            const bool captioned = qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w);
            if (captioned && bareLatinCaption(c.text) && w->toolTip().trimmed().isEmpty())
                offences << QStringLiteral("%1: %2 \"%3\" is a bare Latin caption with no tooltip")
                                .arg(controlPath(c.widget), c.where, c.text);
            else if (looksLikeControlName(c.text, names))
                offences << QStringLiteral("%1: %2 \"%3\" is a control's name").arg(controlPath(c.widget), c.where, c.text);
            else if (const QStringList words = foreignWords(c.text); !words.isEmpty())
                offences << QStringLiteral("%1: %2 \"%3\" (%4)").arg(controlPath(c.widget), c.where, c.text, words.join(QLatin1Char(' ')));
        }
    }
    return offences;
}

QStringList foreignTextOffencesOfShownWindows()
{
    QStringList offences;
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->inherits("QMenu") && !w->inherits("QTipLabel"))
            offences << foreignTextOffences(w);
    return offences;
}

} // namespace tarvan::test
