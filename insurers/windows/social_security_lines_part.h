// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of the social-security window: the grid and the current line's figures, the
// lines of a fetched head, their pricing, totals and deletion, the text log and the prints.
#include "insurers/social_security_prints.h"

#include <QObject>
#include <optional>

class TForm148;
namespace Ui {
class TForm148;
}

namespace tarvan::insurers {

class SocialLinesModel;
struct SocialLine;

class SocialLinesPart : public QObject
{
    Q_OBJECT
public:
    explicit SocialLinesPart(TForm148 *window);

    SocialLinesModel *model() const { return m_lines; }
    void reloadLines();
    // The current line of the grid, nothing on an empty grid.
    std::optional<SocialLine> currentLine() const;
    void showCurrentLine();

    void Button6Click();  // the lines of the head
    void Button7Click();  // pricing
    void Button15Click(); // totals
    void Button48Click(); // the text log

signals:
    // The current line's figures shown; the paper prescription shows its usage fields next.
    void lineShown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void deleteCurrentLine();
    void print(SocialPrint layout);

    TForm148 *m_window;
    Ui::TForm148 *m_ui;
    SocialLinesModel *m_lines;
};

} // namespace tarvan::insurers
