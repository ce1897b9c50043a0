// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/triage_window.h"

#include "clinic/shortened_texts.h"
#include "clinic/triage_calls.h"
#include "clinic/triage_store.h"
#include "clinic/windows/told_when_active.h"
#include "clinic/windows/triage_search_part.h"
#include "clinic/windows/triage_tables_part.h"
#include "clinic/windows/triage_window_controls.h"
#include "db/text_fold.h"
#include "shell/colours.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/entry_keys.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_leaving.h"
#include "shell/windows/window_registry.h"
#include "ui_triage_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QShortcut>

using namespace tarvan;
using namespace tarvan::clinic;
using namespace tarvan::clinic::triage;

namespace {

// Colour numbers of the window's areas.
constexpr int HeaderColour = 16496757;
constexpr int StripColour = 16744448;
constexpr int PickerColour = 7077888;
constexpr int GroupColour = 13526784;
constexpr int QuestionColour = 10309376;
constexpr int TablesColour = 9011751;
constexpr int RowBoxColour = 15263976;

void paintBackground(QWidget *w, int bgr)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fromBgr(bgr));
    // Headings stay readable on the dark blues.
    if (fromBgr(bgr).lightness() < 110)
        p.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void paintBox(QLineEdit *box, int bgr)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, fromBgr(bgr));
    box->setPalette(p);
}

QLineEdit *rowBox(QWidget *parent, const char *name, int width)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    if (width > 0)
        box->setFixedWidth(width);
    return box;
}

RowKey rowKeyOf(const QKeyEvent *event)
{
    if (windows::isEnter(event))
        return RowKey::Enter;
    if (event->key() == Qt::Key_Backspace)
        return RowKey::Backspace;
    if (event->key() == Qt::Key_Escape)
        return RowKey::Escape;
    return RowKey::Other;
}

// Keys that never reach a row's handler: Tab walks the tab order, the function keys are the
// window's, and a modifier pressed alone is no key of its own.
bool passesRows(const QKeyEvent *event)
{
    const int key = event->key();
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || (key >= Qt::Key_F1 && key <= Qt::Key_F35)
           || key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
           || key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
}

} // namespace

TForm117::TForm117(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm117>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("TForm117"));

    // The result panels float over the question area of the open group.
    for (const ResultControls &r : resultControls()) {
        QFrame *panel = m_ui.get()->*r.panel;
        panel->setParent(this);
        panel->setProperty("floatsOverWindow", true);
        panel->hide();
    }
    m_ui->ResultPanels->hide();
    m_ui->HiddenBoxes->hide();

    m_ui->ComboBox1->addItems({QStringLiteral("مرد"), QStringLiteral("زن")});
    m_ui->ComboBox1->setCurrentIndex(-1);
    m_ui->MaskEdit2->setInputMask(QStringLiteral("9999/99/99"));
    m_ui->MaskEdit1->setInputMask(QStringLiteral("99:99:99"));
    connect(m_ui->MaskEdit1, &QLineEdit::textEdited, this, [this] { m_callTimeTyped = true; });

    buildRows();
    paintColours();
    installKeys();

    for (int g = 0; g < GroupCount; ++g) {
        QPushButton *button = m_ui.get()->*groupControls()[g].button;
        connect(button, &QPushButton::clicked, this, [this, g] { openGroup(g + 1); });
    }
    for (const QuestionControls &q : questionControls())
        (m_ui.get()->*q.radio)->installEventFilter(this);
    for (int r = 0; r < int(resultControls().size()); ++r) {
        QPushButton *finish = m_ui.get()->*resultControls()[r].finish;
        finish->installEventFilter(this);
        connect(finish, &QPushButton::clicked, this, [this, r] { finishResult(r); });
        connect(m_ui.get()->*resultControls()[r].back, &QPushButton::clicked, this, [this, r] { leaveResult(r); });
    }
    connect(m_ui->Button8, &QPushButton::clicked, this, &TForm117::Button8Click);
    connect(m_ui->Button43, &QPushButton::clicked, this, &TForm117::Button43Click);
    connect(m_ui->Button19, &QPushButton::clicked, this, &TForm117::Button19Click);
    connect(m_ui->Button41, &QPushButton::clicked, this, &TForm117::Button41Click);
    connect(m_ui->Button42, &QPushButton::clicked, this, &TForm117::Button42Click);
    connect(m_ui->Button29, &QPushButton::clicked, this, &TForm117::Button29Click);
    for (QWidget *box : {static_cast<QWidget *>(m_ui->Edit1), static_cast<QWidget *>(m_ui->Edit2),
                         static_cast<QWidget *>(m_ui->Edit3), static_cast<QWidget *>(m_ui->Edit4),
                         static_cast<QWidget *>(m_ui->Edit5), static_cast<QWidget *>(m_ui->ComboBox1),
                         static_cast<QWidget *>(m_ui->Edit7), static_cast<QWidget *>(m_ui->Edit8),
                         static_cast<QWidget *>(m_ui->Edit547), static_cast<QWidget *>(m_ui->Edit988),
                         static_cast<QWidget *>(m_ui->DBEdit3), static_cast<QWidget *>(m_ui->DBEdit4),
                         static_cast<QWidget *>(m_ui->DBEdit5), static_cast<QWidget *>(m_ui->DBEdit6)})
        box->installEventFilter(this);

    m_tables = new TriageTablesPart(this);
    m_search = new TriageSearchPart(this);
    // Esc that no row or box takes leaves the window, as the close button does.
    windows::leaveOnEscape(this, [this] { Button19Click(); });
    render();
}

TForm117::~TForm117()
{
    delete m_tables;
}

void TForm117::buildRows()
{
    for (const RowDef &row : rowTable()) {
        QWidget *host = row.group == 0 ? m_ui->PickerRows : m_ui.get()->*questionControls()[row.question].rows;
        auto *line = new QWidget(host);
        auto *layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);
        line->setContentsMargins(0, 0, 0, 0);
        // The picker's dependent rows (2 to 4 under row 1, 6 to 8 under row 5) stand further in.
        if (row.group == 0 && ((row.place >= 2 && row.place <= 4) || (row.place >= 6 && row.place <= 8)))
            layout->addSpacing(40);
        RowBoxes boxes;
        boxes.code = rowBox(line, row.code, 70);
        boxes.number = rowBox(line, row.number, 40);
        boxes.answer = rowBox(line, row.answer, 50);
        boxes.label = rowBox(line, row.label, 0);
        boxes.number->setText(QString::number(row.place));
        boxes.answer->setText(answerText(Answer::Unanswered));
        boxes.label->setFocusPolicy(Qt::StrongFocus);
        boxes.label->installEventFilter(this);
        for (QLineEdit *box : {boxes.code, boxes.number, boxes.answer, boxes.label}) {
            if (row.group != 0)
                paintBox(box, RowBoxColour);
            layout->addWidget(box, box == boxes.label ? 1 : 0);
        }
        if (row.group == 0)
            paintBox(boxes.answer, RowBoxColour);
        host->layout()->addWidget(line);
        m_rows[row.place - 1] = boxes;
    }
}

void TForm117::paintColours()
{
    paintBackground(m_ui->Panel1, HeaderColour);
    paintBackground(m_ui->Panel2, StripColour);
    paintBackground(m_ui->Panel63, PickerColour);
    paintBackground(m_ui->Panel78, TablesColour);
    for (const GroupControls &g : groupControls())
        paintBackground(m_ui.get()->*g.panel, GroupColour);
    for (const QuestionControls &q : questionControls())
        paintBackground(m_ui.get()->*q.panel, QuestionColour);
    for (int r = 0; r < int(resultTable().size()); ++r) {
        QFrame *panel = m_ui.get()->*resultControls()[r].panel;
        panel->setFrameShape(QFrame::Box);
        if (resultTable()[r].colour >= 0)
            paintBackground(panel, resultTable()[r].colour);
        else
            panel->setAutoFillBackground(true);
        QLineEdit *code = m_ui.get()->*resultControls()[r].code;
        // The code, "action" and "triage group" are drawn large; the group digits stay small.
        for (QLabel *label : panel->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (label->text().trimmed().size() < 2)
                continue;
            QFont f = label->font();
            f.setPixelSize(40);
            label->setFont(f);
            label->setFixedHeight(64);
        }
        QFont f = code->font();
        f.setPixelSize(40);
        code->setFont(f);
        code->setFixedSize(110, 64);
        code->setAlignment(Qt::AlignCenter);
    }
}

void TForm117::installKeys()
{
    const auto key = [this](int k, auto handler) {
        auto *shortcut = new QShortcut(QKeySequence(k), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, handler] {
            // The keys act only while the window is on screen.
            if (isVisible())
                handler();
        });
    };
    key(Qt::Key_F1, [this] { Action1Execute(); });
    for (int g = 2; g <= GroupCount; ++g)
        key(Qt::Key_F1 + g - 1, [this, g] { openGroup(g); });
    key(Qt::Key_F9, [this] { Button8Click(); });
}

void TForm117::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TForm117::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_call.resultOnShow() >= 0)
        placeResultPanel(m_call.resultOnShow());
}

void TForm117::FormShow()
{
    if (m_ui->Edit998->text() != QLatin1String("1"))
        Button41Click();
    readCentre();
    reloadOutcomeTexts();
    const QString job = Session::instance().jobCode();
    m_ui->Edit2->setReadOnly(job == QLatin1String("12") || job == QLatin1String("8"));
}

void TForm117::Button41Click()
{
    tellingErrors([this] {
        const QList<Symptom> list = loadSymptomList();
        // Rows past the end of a shorter list stay empty: repeating the last record would ask
        // a symptom that is not the row's.
        for (int k = 0; k < RowCount; ++k) {
            m_rows[k].code->setText(k < list.size() ? list[k].code : QString());
            m_rows[k].label->setText(k < list.size() ? list[k].text : QString());
            m_rows[k].label->setCursorPosition(0);
        }
        m_ui->Edit998->setText(QStringLiteral("1"));
    });
}

void TForm117::readCentre()
{
    tellingErrors([this] {
        const CentreIdentity c = triage::readCentre();
        m_ui->DBEdit3->setText(c.name);
        m_ui->DBEdit4->setText(c.code);
        m_ui->DBEdit5->setText(c.clinic);
        m_ui->DBEdit6->setText(c.clinic);
    });
}

void TForm117::reloadOutcomeTexts()
{
    tellingErrors([this] {
        const QHash<QString, QString> texts = readOutcomeTexts();
        for (int r = 0; r < int(resultTable().size()); ++r)
            (m_ui.get()->*resultControls()[r].memo)->setPlainText(texts.value(QLatin1String(resultTable()[r].column)));
    });
}

void TForm117::openFromReception(const TriageCaller &caller, bool manager)
{
    showMaximized();
    windows::bringToFront(this);
    for (QLineEdit *box : {m_ui->DBEdit3, m_ui->DBEdit4, m_ui->DBEdit5, m_ui->DBEdit6})
        box->setReadOnly(!manager);
    m_ui->Button21->setEnabled(manager);
    m_ui->MaskEdit2->setText(caller.callDate);
    m_ui->Edit1->setText(caller.personnelNumber);
    m_ui->Edit2->setText(caller.firstName);
    m_ui->Edit3->setText(caller.lastName);
    m_ui->Edit4->setText(caller.relation);
    m_ui->Edit5->setText(caller.age);
    m_ui->Edit9->setText(caller.operatorName);
    startCallClock();
    (m_ui->Edit2->text().isEmpty() ? m_ui->Edit2 : m_ui->Edit7)->setFocus();
    tellWhereTextsAreFilled(manager);
}

namespace {
// The clock read now, not at the main window's last tick.
QString clockNow()
{
    return Session::instance().now().time().toString(QStringLiteral("HH:mm:ss"));
}
} // namespace

void TForm117::startCallClock()
{
    // A call is timed when it is taken; the operator may correct the time.
    m_ui->MaskEdit1->setText(clockNow());
    m_callTimeTyped = false;
}

void TForm117::tellWhereTextsAreFilled(bool manager)
{
    // A new installation has no symptom texts and no action texts: the rows and the result
    // panels would stand empty. Whoever opens the window is told where they are written.
    bool symptoms = false, outcomes = false;
    if (!tellingErrors([&] {
            symptoms = symptomTextsMissing();
            outcomes = outcomeTextsMissing();
        })
        || (!symptoms && !outcomes))
        return;
    const QString told = emptyTextsMessage(symptoms, outcomes, manager);
    // Said once the window has the keyboard, which it gets back when the message is answered.
    tellWhenActive(this, told, Messages::Icon::Warning);
}

void TForm117::render()
{
    // The search panel lies over the whole window, as the symptom tables lie under the header.
    const bool search = !m_ui->Panel3->isHidden();
    const bool tables = search || m_ui->Panel78->isVisibleTo(this);
    const int open = m_call.openGroup();
    m_ui->Panel1->setVisible(!search && !m_ui->Panel78->isVisibleTo(this));
    m_ui->Panel2->setVisible(!tables && open == 0);
    for (int g = 1; g <= GroupCount; ++g) {
        const GroupControls &c = groupControls()[g - 1];
        (m_ui.get()->*c.panel)->setVisible(!tables && open == g);
        (m_ui.get()->*c.button)->setEnabled(m_call.groupButtonEnabled(g));
        (m_ui.get()->*c.numberBox)->setText(m_call.groupNumberText(g));
    }
    for (int q = 0; q < int(questionTable().size()); ++q) {
        const bool current = m_call.currentQuestion(questionTable()[q].group) == q;
        (m_ui.get()->*questionControls()[q].panel)->setVisible(current);
        if (current)
            (m_ui.get()->*questionControls()[q].radio)->setChecked(true);
    }
    m_ui->Button8->setVisible(!tables && m_call.backShown());
    for (int k = 1; k <= RowCount; ++k) {
        const Answer a = m_call.answer(k);
        QLineEdit *box = m_rows[k - 1].answer;
        if (box->text() != answerText(a)) {
            box->setText(answerText(a));
            paintBox(box, answerColour(a));
        }
    }
    for (int r = 0; r < int(resultTable().size()); ++r) {
        QFrame *panel = m_ui.get()->*resultControls()[r].panel;
        if (r == m_call.resultOnShow()) {
            placeResultPanel(r);
            panel->show();
            panel->raise();
        } else {
            panel->hide();
        }
    }
}

void TForm117::placeResultPanel(int result)
{
    QWidget *area = m_ui->Content;
    if (const int g = m_call.openGroup(); g != 0 && !m_ui->Panel78->isVisibleTo(this))
        area = m_ui.get()->*groupControls()[g - 1].questionArea;
    QRect rect(area->mapTo(this, QPoint(0, 0)), area->size());
    QFrame *panel = m_ui.get()->*resultControls()[result].panel;
    if (area == m_ui->Content) {
        // Over the symptom tables or the picker: a panel of its own size, in the middle.
        const QSize size = panel->sizeHint().expandedTo(QSize(rect.width() / 2, rect.height() / 2));
        rect = QRect(rect.center() - QPoint(size.width() / 2, size.height() / 2), size);
    }
    panel->setGeometry(rect);
}

void TForm117::apply(const Focus &focus)
{
    switch (focus.kind) {
    case Focus::Stay:
        return;
    case Focus::Row:
        m_rows.at(focus.index - 1).label->setFocus();
        return;
    case Focus::Question:
        (m_ui.get()->*questionControls().at(focus.index).radio)->setFocus();
        return;
    case Focus::Finish:
        (m_ui.get()->*resultControls().at(focus.index).finish)->setFocus();
        return;
    case Focus::PersonnelNumber:
        m_ui->Edit1->setFocus();
        return;
    }
}

void TForm117::openGroup(int group)
{
    const Focus focus = m_call.openGroup(group);
    render();
    apply(focus);
}

void TForm117::Button8Click()
{
    m_call.back();
    render();
}

void TForm117::Button43Click()
{
    for (QLineEdit *box : {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit547, m_ui->Edit4, m_ui->Edit5, m_ui->Edit7,
                           m_ui->Edit8, m_ui->Edit988})
        box->clear();
    m_ui->ComboBox1->setCurrentIndex(-1);
    startCallClock();
    const Focus focus = m_call.cancel();
    render();
    apply(focus);
}

void TForm117::Button19Click()
{
    // Back to the reception that opened the call, else to the main window.
    hide();
    if (!links().backToReception())
        windows::returnToMainWindow(this);
}

bool TForm117::Button42Click()
{
    m_ui->MaskEdit1->setText(callTimeToSave(m_ui->MaskEdit1->displayText(), m_callTimeTyped, clockNow()));
    CallToSave call;
    call.boxes = {m_ui->Edit1->text(),      m_ui->Edit2->text(),      m_ui->Edit3->text(),
                  m_ui->Edit547->text(),    m_ui->Edit988->text(),    m_ui->Edit4->text(),
                  m_ui->Edit5->text(),      m_ui->ComboBox1->currentText(), m_ui->Edit7->text(),
                  m_ui->Edit8->text(),      m_ui->Edit9->text(),      m_ui->MaskEdit1->displayText(),
                  m_ui->MaskEdit2->displayText()};
    QStringList panelsOnShow;
    for (int r = 0; r < int(resultTable().size()); ++r)
        if (!(m_ui.get()->*resultControls()[r].panel)->isHidden())
            panelsOnShow << QLatin1String(resultTable()[r].panel);
    call.triageCode = triageCodeOf(panelsOnShow);
    std::array<bool, GroupCount> groupShown{};
    for (int g = 0; g < GroupCount; ++g)
        groupShown[g] = !(m_ui.get()->*groupControls()[g].panel)->isHidden();
    for (const int place : savedPlaces(groupShown)) {
        const RowBoxes &row = m_rows.at(place - 1);
        call.rows << AnsweredRow{row.label->text(), row.code->text(), row.answer->text()};
    }
    SavedCall saved;
    if (!tellingErrors([&] { saved = saveCall(call); }))
        return false;
    switch (saved.refused) {
    case CallRefusal::FirstName:
        Messages::tell(missingPatientMessage(saved.refused), Messages::Icon::Warning);
        m_ui->Edit2->setFocus();
        return false;
    case CallRefusal::LastName:
        Messages::tell(missingPatientMessage(saved.refused), Messages::Icon::Warning);
        m_ui->Edit3->setFocus();
        return false;
    case CallRefusal::Sex:
        Messages::tell(missingPatientMessage(saved.refused), Messages::Icon::Warning);
        m_ui->ComboBox1->setFocus();
        return false;
    case CallRefusal::Age:
        Messages::tell(ageRefusalMessage(), Messages::Icon::Warning);
        m_ui->Edit5->setFocus();
        return false;
    case CallRefusal::None:
        break;
    }
    m_ui->DBEdit1->setText(QString::number(saved.callNumber));
    m_ui->Edit797->setText(QString::number(saved.callNumber));
    m_ui->DBEdit2->setText(QString::number(saved.cycle));
    m_ui->Edit989->setText(QString::number(saved.cycle));
    QString told = callSavedMessage(saved.callNumber);
    if (const QString cut = tarvan::clinic::shortenedMessage(saved.shortened); !cut.isEmpty())
        told += QLatin1Char('\n') + cut;
    Messages::tell(told, saved.shortened.isEmpty() ? Messages::Icon::Information : Messages::Icon::Warning);
    return true;
}

void TForm117::Button29Click()
{
    m_search->Button29Click();
}

void TForm117::finishResult(int result)
{
    // The finish refuses as the save does, and says which box it needs.
    switch (missingForFinish(m_ui->Edit2->text(), m_ui->Edit3->text(), m_ui->ComboBox1->currentText())) {
    case MissingPatientField::FirstName:
        Messages::tell(missingPatientMessage(CallRefusal::FirstName), Messages::Icon::Warning);
        m_ui->Edit2->setFocus();
        return;
    case MissingPatientField::LastName:
        Messages::tell(missingPatientMessage(CallRefusal::LastName), Messages::Icon::Warning);
        m_ui->Edit3->setFocus();
        return;
    case MissingPatientField::Sex:
        Messages::tell(missingPatientMessage(CallRefusal::Sex), Messages::Icon::Warning);
        m_ui->ComboBox1->setFocus();
        return;
    case MissingPatientField::None:
        break;
    }
    // A call that could not be saved stays on screen for the operator to mend.
    if (!Button42Click())
        return;
    Button43Click();
    Button8Click();
    leaveResult(result);
    m_ui->Edit1->setFocus();
}

void TForm117::leaveResult(int result)
{
    m_call.leaveResult(result);
    setMemoEditable(result, false);
    render();
}

void TForm117::Action1Execute()
{
    // Only one result panel is ever on show: the one the call reached.
    if (m_call.resultOnShow() >= 0)
        finishResult(m_call.resultOnShow());
}

void TForm117::showOutcome(int result)
{
    m_call.showResultOnly(result);
    render();
}

void TForm117::setMemoEditable(int result, bool editable)
{
    (m_ui.get()->*resultControls().at(result).memo)->setReadOnly(!editable);
}

void TForm117::Edit1Enter()
{
    const QString number = foldDigits(m_ui->Edit1->text()).trimmed();
    if (number.isEmpty()) {
        m_ui->Edit2->setFocus();
        return;
    }
    // The operator finds the person in the reception and opens the triage from there again.
    hide();
    links().findInReception(number);
}

bool TForm117::headerEnter(QObject *watched)
{
    QWidget *next = nullptr;
    if (watched == m_ui->Edit1) {
        Edit1Enter();
        return true;
    }
    if (watched == m_ui->Edit2)
        next = m_ui->Edit3;
    else if (watched == m_ui->Edit3)
        next = m_ui->Edit4;
    else if (watched == m_ui->Edit4)
        next = m_ui->Edit5;
    else if (watched == m_ui->Edit5)
        next = m_ui->ComboBox1;
    else if (watched == m_ui->ComboBox1)
        next = m_ui->Edit7;
    else if (watched == m_ui->Edit7)
        next = m_ui->Edit7->text().isEmpty() ? static_cast<QWidget *>(m_ui->Edit547) : m_ui->Edit8;
    else if (watched == m_ui->Edit8)
        next = m_ui->Edit547;
    else if (watched == m_ui->Edit547)
        next = m_ui->Edit988;
    else if (watched == m_ui->Edit988)
        next = m_rows[0].label;
    if (!next)
        return false;
    next->setFocus();
    return true;
}

void TForm117::saveCentreBox(QObject *box)
{
    const std::pair<QLineEdit *, CentreField> boxes[] = {{m_ui->DBEdit3, CentreField::Name},
                                                         {m_ui->DBEdit4, CentreField::Code},
                                                         {m_ui->DBEdit5, CentreField::Clinic},
                                                         {m_ui->DBEdit6, CentreField::Clinic}};
    for (int i = 0; i < 4; ++i) {
        QLineEdit *edit = boxes[i].first;
        if (edit != box || edit->isReadOnly() || edit->text() == m_centreShown[i])
            continue;
        // Only a manager changes the centre's identity, whatever left the box writable.
        if (Session::instance().jobCode() != QLatin1String("1"))
            return;
        if (tellingErrors([&] { saveCentreField(boxes[i].second, edit->text()); }))
            readCentre();
    }
}

void TForm117::rowKey(int place, QKeyEvent *event)
{
    const Focus focus = m_call.key(place, rowKeyOf(event), m_ui->Edit797->text());
    render();
    apply(focus);
}

bool TForm117::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        for (int k = 0; k < RowCount; ++k)
            if (watched == m_rows[k].label) {
                if (passesRows(key))
                    return false;
                rowKey(k + 1, key);
                return true;
            }
        for (const ResultControls &r : resultControls())
            if (watched == m_ui.get()->*r.finish && windows::isEnter(key)) {
                (m_ui.get()->*r.finish)->click();
                return true;
            }
        if (windows::isEnter(key) && headerEnter(watched))
            return true;
    }
    if (event->type() == QEvent::FocusIn) {
        for (int q = 0; q < int(questionTable().size()); ++q)
            if (watched == m_ui.get()->*questionControls()[q].radio) {
                const Focus focus = m_call.enterQuestion(q);
                render();
                apply(focus);
                break;
            }
        const QLineEdit *centre[] = {m_ui->DBEdit3, m_ui->DBEdit4, m_ui->DBEdit5, m_ui->DBEdit6};
        for (int i = 0; i < 4; ++i)
            if (watched == centre[i])
                m_centreShown[i] = centre[i]->text();
    }
    if (event->type() == QEvent::FocusOut)
        saveCentreBox(watched);
    return QWidget::eventFilter(watched, event);
}

TForm117 *Form117()
{
    return windows::single<TForm117>();
}
