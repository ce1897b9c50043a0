// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hospital window's seven report viewers. Each chooses its template from the table of
// hospital/report_choice.h by the choices the hospital window hands it (TForm67 also by
// its report code), fills it with the data the window prepared and shows it at 100 % with
// print and PDF export.
#include "hospital/report_choice.h"
#include "reporting/windows/report_viewer.h"

#include <QSet>
#include <memory>

namespace Ui {
class HospitalReportViewerForm;
}

namespace tarvan::hospital {

class HospitalViewer : public reporting::ReportViewer
{
    Q_OBJECT
public:
    ~HospitalViewer() override;
    // Chooses, fills and shows the template; without one (TForm67 with no code or an unknown
    // one) tells the user and shows nothing.
    bool showChoice(const ReportOptions &options, const reporting::ReportData &data, const QString &code = {});
    // The template on show ("A\\E-F"), empty before the first one.
    QString shownTemplate() const;

protected:
    HospitalViewer(const QString &className, QWidget *parent);

private:
    std::unique_ptr<Ui::HospitalReportViewerForm> m_ui;
    QString m_viewer; // the class name the template table knows the viewer by
};

// Prints the template a viewer would show at once on the default printer, or without one
// into a PDF file whose path the user is told and which is returned; false with a message
// when there is no template or it fails.
bool printChoiceDirect(const QString &viewer, const ReportOptions &options, const reporting::ReportData &data,
                       QString *pdfPath = nullptr);

} // namespace tarvan::hospital

class TForm59 : public tarvan::hospital::HospitalViewer
{
    Q_OBJECT
public:
    explicit TForm59(QWidget *parent = nullptr);
};
TForm59 *Form59();

class TForm62 : public tarvan::hospital::HospitalViewer
{
    Q_OBJECT
public:
    explicit TForm62(QWidget *parent = nullptr);
};
TForm62 *Form62();

class TForm63 : public tarvan::hospital::HospitalViewer
{
    Q_OBJECT
public:
    explicit TForm63(QWidget *parent = nullptr);
};
TForm63 *Form63();

class TForm64 : public tarvan::hospital::HospitalViewer
{
    Q_OBJECT
public:
    explicit TForm64(QWidget *parent = nullptr);
};
TForm64 *Form64();

class TForm65 : public tarvan::hospital::HospitalViewer
{
    Q_OBJECT
public:
    explicit TForm65(QWidget *parent = nullptr);
};
TForm65 *Form65();

class TForm66 : public tarvan::hospital::HospitalViewer
{
    Q_OBJECT
public:
    explicit TForm66(QWidget *parent = nullptr);
};
TForm66 *Form66();

class TForm67 : public tarvan::hospital::HospitalViewer
{
    Q_OBJECT
public:
    explicit TForm67(QWidget *parent = nullptr);
};
TForm67 *Form67();
