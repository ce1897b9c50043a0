// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The viewer of the e-prescription text log: one entry at a time, opened on the newest.
#include <QList>
#include <QWidget>
#include <memory>

namespace Ui {
class TForm153;
}

class TForm153 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm153(QWidget *parent = nullptr);
    ~TForm153() override;

    Ui::TForm153 *ui() const { return m_ui.get(); }

    // The entry shown, as a place in the log (0 the oldest); -1 when the log is empty.
    int currentIndex() const { return m_current; }
    int entryCount() const { return int(m_keys.size()); }

public slots:
    // Opened from the dispensing window: shown and refreshed.
    void showAndRefresh();
    void Button1Click(); // trim and reload, on the newest entry
    void Button2Click(); // close
    void first();
    void prior();
    void next();
    void last();
    // The navigator's refresh: reload, staying on the entry shown while it is there.
    void reload();

private:
    void load(qint64 keepKey);
    void showEntry(int index);

    std::unique_ptr<Ui::TForm153> m_ui;
    QList<qint64> m_keys;
    int m_current = -1;
};

TForm153 *Form153();
