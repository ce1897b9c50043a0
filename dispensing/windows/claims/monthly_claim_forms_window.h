// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "insurers/claim_forms.h"
#include "shell/report_request.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class TForm139;
}

namespace tarvan::dispensing {

// The monthly claim-forms window: the pharmacy's standing particulars, saved box by box,
// and one panel per insurer group whose print button writes the operator's form rows and
// shows the form. The figures follow what the claims page has chosen at the moment of
// printing.
class TForm139 : public QWidget
{
    Q_OBJECT
public:
    using ChoiceSource = std::function<insurers::ClaimChoice()>;
    using ReportShower = std::function<bool(const reporting::ReportRequest &, const reporting::ReportData &)>;

    explicit TForm139(QWidget *parent = nullptr);
    ~TForm139() override;

    Ui::TForm139 *ui() const { return m_ui.get(); }

    // The claims page's opener: reads the particulars again and shows the window.
    void open(ChoiceSource choice);
    // Tests catch the report instead of showing the viewer.
    void setReportShower(ReportShower shower) { m_show = std::move(shower); }

public slots:
    void Button1Click(); // social security
    void Button2Click(); // health services
    void Button3Click(); // armed forces
    void Button4Click(); // other insurers
    void Button5Click(); // print social security
    void Button6Click(); // print health services
    void Button7Click(); // print armed forces / other insurers

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showPanel(QWidget *panel);
    void loadParticulars();
    void saveBox(QObject *box);
    insurers::FormHeading heading() const;
    void print(const std::function<QString(const insurers::ClaimChoice &, const QString &)> &write);

    std::unique_ptr<Ui::TForm139> m_ui;
    ChoiceSource m_choice;
    ReportShower m_show;
    QHash<QObject *, QString> m_columns; // bound box -> particulars column
    QHash<QObject *, QString> m_entered; // its text when the box was entered
};

TForm139 *Form139();

} // namespace tarvan::dispensing
