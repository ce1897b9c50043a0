// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/column_titles.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QList>
#include <QPointer>

namespace tarvan::windows {

namespace {

// Keeps the columns of one grid's title row as wide as their titles. The fit waits for the
// event loop: a model that is reset or refilled resets the widths first, and the window
// sets its own widths right after filling it; the fit only ever widens what they leave.
class TitleFit : public QObject
{
public:
    explicit TitleFit(QHeaderView *header) : QObject(header), m_header(header)
    {
        connect(header, &QHeaderView::sectionCountChanged, this, &TitleFit::schedule);
        schedule();
    }

    void schedule()
    {
        if (m_pending)
            return;
        m_pending = true;
        QMetaObject::invokeMethod(this, &TitleFit::fit, Qt::QueuedConnection);
    }

private:
    // A grid may be handed another model at any time: the fit follows the current one.
    void follow(QAbstractItemModel *model)
    {
        if (model == m_model)
            return;
        for (const QMetaObject::Connection &c : std::as_const(m_watches))
            disconnect(c);
        m_watches.clear();
        m_model = model;
        if (!model)
            return;
        m_watches << connect(model, &QAbstractItemModel::headerDataChanged, this, &TitleFit::schedule)
                  << connect(model, &QAbstractItemModel::modelReset, this, &TitleFit::schedule)
                  << connect(model, &QAbstractItemModel::layoutChanged, this, &TitleFit::schedule)
                  << connect(model, &QAbstractItemModel::columnsInserted, this, &TitleFit::schedule);
    }

    void fit()
    {
        m_pending = false;
        follow(m_header->model());
        if (!m_model)
            return;
        for (int section = 0; section < m_header->count(); ++section) {
            if (m_header->isSectionHidden(section)
                || m_model->headerData(section, Qt::Horizontal).toString().isEmpty())
                continue;
            const int needed = m_header->sectionSizeHint(section);
            if (m_header->sectionSize(section) >= needed)
                continue;
            switch (m_header->sectionResizeMode(section)) {
            case QHeaderView::ResizeToContents:
                continue; // sized to its title already, once the header lays out again
            case QHeaderView::Stretch:
                // Stretching shares the grid's width out evenly, whatever a title needs.
                m_header->setSectionResizeMode(section, QHeaderView::Interactive);
                break;
            default:
                break;
            }
            m_header->resizeSection(section, needed);
        }
        // The last column stretched to the grid's edge keeps at least its title's width.
        if (m_header->stretchLastSection()) {
            const int last = m_header->logicalIndex(m_header->count() - 1);
            if (last >= 0 && !m_header->isSectionHidden(last)
                && m_header->sectionSize(last) < m_header->sectionSizeHint(last)
                && !m_model->headerData(last, Qt::Horizontal).toString().isEmpty()) {
                const int needed = m_header->sectionSizeHint(last);
                m_header->setStretchLastSection(false);
                m_header->resizeSection(last, needed);
            }
        }
    }

    QHeaderView *m_header;
    QPointer<QAbstractItemModel> m_model;
    QList<QMetaObject::Connection> m_watches;
    bool m_pending = false;
};

// Gives every grid's title row, as it comes on screen, its fit.
class TitleFitter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto *header = qobject_cast<QHeaderView *>(watched);
        if (!header || header->orientation() != Qt::Horizontal)
            return false;
        // (The fit has no meta-object of its own for findChild() to tell it by.)
        for (QObject *child : header->children())
            if (auto *fit = dynamic_cast<TitleFit *>(child)) {
                fit->schedule();
                return false;
            }
        new TitleFit(header);
        return false;
    }
};

} // namespace

void keepColumnTitlesWhole()
{
    static TitleFitter *fitter = nullptr;
    if (fitter || !qApp)
        return;
    fitter = new TitleFitter(qApp);
    qApp->installEventFilter(fitter);
}

} // namespace tarvan::windows
