// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QHash>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class TForm29;
}
namespace tarvan::dispensing {
class WindowHandlers;
struct DispensingPages;
}

// The outpatient dispensing window: one instance for the run, hidden and shown again.
// This part holds the frame: the panels, the show and paint steps, the clock, the focus
// colours and the function keys, routed by the panel on screen.
class TForm29 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm29(QWidget *parent = nullptr);
    ~TForm29() override;

    // The pages as placed on this window; each page owns its controls in its own form.
    tarvan::dispensing::DispensingPages *pages() const { return m_pages.get(); }

    // Runs the key as the window's action would and returns the names of the handlers it
    // pressed, in order.
    QStringList pressKey(const QString &key);

    // The scale the window applies at creation: M / W with M = screenWidth * W div 800.
    static double scaleRatio(int screenWidth, int windowWidth);
    // Grows the fonts by the screen's scale as far as the layout still fits the work area
    // `available`; returns the factor applied (1 keeps the design size).
    double fitToScreen(const QRect &available, int screenWidth);

    // Whether the control is on screen as far as this window decides: it and every panel
    // around it are shown. A strip hidden only because a task panel covers it still counts,
    // as the keys of the covered task follow the panels, not what lies on top.
    bool isOnScreen(const QWidget *control) const;
    // Whether a page that opens over the work area (the fee, progress or coverage exceptions
    // page) is up, so that the coverage strip stays hidden under it.
    bool coverageStripCovered() const;

    // After the totals: the save button of the current mode shows and the row delete comes back.
    void showSaveButtonOfMode();

    // Whether the card-terminal window is on screen (Shift+F1 does nothing then).
    static void setCardTerminalVisible(std::function<bool()> visible);

    // The F1 opener's reset of the window before it is shown.
    void resetForNewPrescription();
    void closeTaskPages();

    // The social-security token's age in counts, set to 1 at each show; the social-security
    // windows start it when they fetch a token and ask whether the token is still fresh.
    int tokenElapsed() const;
    void startTokenClock();
    bool tokenFresh();

    // The window's own small handlers; every other key and button runs a member of the
    // part that answers it (function_keys.cpp, window_parts.cpp).
    tarvan::dispensing::WindowHandlers *handlers() const { return m_handlerPart; }

    // The item the search strip made current (`D.CODE`), 0 when none; line entry and
    // registration read it.
    qint64 currentItem() const { return m_currentItem; }
    void setCurrentItem(qint64 code);

    // Returns the part of the given type that was installed on this window, or nullptr.
    template<typename T>
    T *part() const { return findChild<T *>(QString(), Qt::FindDirectChildrenOnly); }

signals:
    void currentItemChanged(qint64 code);

public slots:
    void FormShow();
    void FormPaint();
    void Timer1Timer();
    // Every change of the payable: rounding when the option asks for it, then its display.
    void MaskEdit13Change();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitGridsToFont();
    void installCovers();
    void addCover(QWidget *cover, QWidget *covered);
    void updateCovers();
    using KeyControl = const QWidget *(*)(const tarvan::dispensing::DispensingPages &);
    bool shown(KeyControl control) const;
    bool enabled(KeyControl control) const;
    void installKeys();
    void installFocusColours();
    // Runs a member of the installed task of its type.
    template<typename Part>
    void runPart(void (Part::*member)())
    {
        if (Part *task = part<Part>())
            (task->*member)();
    }

    std::unique_ptr<Ui::TForm29> m_ui;
    std::unique_ptr<tarvan::dispensing::DispensingPages> m_pages;
    QTimer m_clock;
    tarvan::dispensing::WindowHandlers *m_handlerPart = nullptr;
    qint64 m_currentItem = 0;
    QFont m_designFont;
    // A panel that opens over others hides them while it is shown; a page opened from a
    // page covers both that page and the work area under it.
    QMultiHash<QWidget *, QWidget *> m_covers;
    QSet<const QWidget *> m_coveredNow;
};

TForm29 *Form29();
