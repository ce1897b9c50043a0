// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-insurance window's buttons that work on the operator's lines without the
// service: the rural-plan check "روستايي1", the text log "TEXT", the two prescription prints
// and "Rest".
#include <QObject>

class TForm131;
namespace Ui {
class HealthInsuranceTools;
}

namespace tarvan::insurers {

class HealthLinesPart;
enum class HealthPrint;

class HealthPrintTools : public QObject
{
    Q_OBJECT
public:
    HealthPrintTools(TForm131 *window, Ui::HealthInsuranceTools *tools, HealthLinesPart *lines);

    void Button91Click(); // rural-plan check
    void Button92Click(); // text log
    void print(HealthPrint print);
    void Button73Click(); // "Rest"

private:
    TForm131 *m_window;
    HealthLinesPart *m_lines;
};

} // namespace tarvan::insurers
