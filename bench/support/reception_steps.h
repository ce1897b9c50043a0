// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The speed comparison's steps at the desks: a fetched e-prescription of ten lines written
// as the operator's lines, a clinic admission registered with the doctor's next queue
// number, and one keystroke of the triage call search.
#include "bench/support/speed_common.h"

#include "clinic/admission_registration.h"
#include "clinic/triage_calls.h"
#include "db/dialect.h"
#include "insurers/health_insurance_prescription.h"

namespace bench::steps {

// ---- the e-prescription import ---------------------------------------------------------------

constexpr int ImportedLines = 10;

inline health_insurance::TFetchPrescriptionInfoByPrintCodeResult fetchedPrescription()
{
    health_insurance::TFetchPrescriptionInfoByPrintCodeResult answer;
    for (int i = 1; i <= ImportedLines; ++i) {
        health_insurance::SubscriptionInfo item;
        item.serviceGenericCode = QString::number(10000 + i);
        item.serviceFullName = QStringLiteral("ITEM %1 TAB 10MG").arg(i);
        item.numberOfRequest = i % 3 ? 2 : 1.5;
        item.shape = QStringLiteral("TAB");
        item.consumption = QStringLiteral("Q8H");
        item.amountPerDose = QStringLiteral("1");
        item.numberOfPeriod = 3;
        item.checkCode = QString::number(900 + i);
        item.ihioBasePrice = 12000 + i;
        item.countOfReference = 1;
        item.combinationNumber = 0;
        item.description = QStringLiteral(u"بعد از غذا");
        item.serviceNationalNumber = QString::number(6260000000LL + i);
        answer.subscriptionInfos << item;
    }
    return answer;
}

// The bare import: the operator's lines replaced by one line per fetched item, in one
// multi-row insert, values as the program computes them.
inline void bareImport(BareConnection &c, const health_insurance::TFetchPrescriptionInfoByPrintCodeResult &answer)
{
    const std::string op = Operator.toStdString();
    std::string sql = "INSERT INTO \"CINTERNET\" (\"COD1\", \"COD5\", \"NAME1\", \"NAMBER\", \"SALEINTERNET\", \"a1\", "
                      "\"b5\", \"a3\", \"TEDADROZE\", \"a10\", \"b6\", \"SALE\", \"id\", \"b1\", \"a4\", \"a6\", "
                      "\"OPRATO\", \"a2\") VALUES ";
    Params values;
    for (const health_insurance::SubscriptionInfo &item : answer.subscriptionInfos) {
        const insurers::FetchedLine l = insurers::fetchedLine(item);
        sql += values.empty() ? "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                              : ", (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
        const std::string count = l.count.toStdString();
        values.insert(values.end(), {0, l.genericCode.toStdString(), l.name.toStdString(), count, count,
                                     l.shape.toStdString(), l.instruction.toStdString(), l.dose.toStdString(),
                                     l.perPeriod, l.checkCode.toStdString(), l.checkCode.toStdString(), l.price,
                                     l.references, l.combination, l.description.toStdString(),
                                     l.dosageText.toStdString(), op, l.nationalNumber.toStdString()});
    }
    c.begin();
    c.run("DELETE FROM \"CINTERNET\" WHERE \"OPRATO\" = ?", {op});
    c.run(sql, values);
    c.commit();
}

inline void eprescriptionImportOfTenLines(benchmark::State &state, DataSet &data, bool bare)
{
    const health_insurance::TFetchPrescriptionInfoByPrintCodeResult answer = fetchedPrescription();
    StatementCount count(state, data, bare);
    for (auto _ : state) {
        try {
            count([&] {
                if (bare)
                    bareImport(data.bare(), answer);
                else
                    insurers::replaceWithFetchedLines(Operator, answer);
            });
        } catch (const std::exception &e) {
            state.SkipWithError(e.what());
            break;
        }
    }
}

// ---- the clinic's reception --------------------------------------------------------------------

// The last day of the admissions bench::generate writes; the doctor is one of its twenty.
inline const QString AdmissionDay = QStringLiteral("1403/10/30");

// Each side registers with a doctor of its own, so that neither queues on a day the other
// has grown (the generated days are alike).
inline clinic::AdmissionEntry admissionEntry(int doctor)
{
    clinic::AdmissionEntry e;
    e.firstName = QStringLiteral(u"نرگس");
    e.lastName = QStringLiteral(u"کريمي");
    e.date = AdmissionDay;
    e.time = QStringLiteral("11:00:00");
    e.receptionist = QStringLiteral(u"احمدي علي");
    e.doctorFirstName = QStringLiteral(u"علي");
    e.doctorLastName = bench::doctorLastName(doctor);
    e.specialty = QStringLiteral(u"عمومي");
    e.amount = QStringLiteral("5000");
    e.planName = QStringLiteral(u"خدمات درماني");
    e.operatorFirstName = QStringLiteral(u"علي");
    e.operatorFamilyName = QStringLiteral(u"احمدي");
    return e;
}

// The bare admission: the doctor's day queued on (PostgreSQL), the newest number of the day,
// the admission and its first fee row, in one transaction.
inline void bareAdmission(BareConnection &c, const clinic::AdmissionEntry &e)
{
    const std::string date = e.date.toStdString(), first = e.doctorFirstName.toStdString(),
                      last = e.doctorLastName.toStdString(), group = "داروخانه";
    c.begin();
    if (c.postgres())
        c.run("SELECT pg_advisory_xact_lock(hashtextextended(?, 0))",
              {"queue number\x1f" + date + "\x1f" + first + "\x1f" + last});
    const std::int64_t number =
        c.integer("SELECT \"NUMBERPZ\" FROM \"PPDARMANGAH\" WHERE \"TRIKHP\" = ? AND \"NAMEPZB\" = ? AND \"NAMEPZ\" = ? "
                  "ORDER BY \"PRIMAR\" DESC LIMIT 1",
                  {date, last, first}) + 1;
    const std::int64_t key = c.integer(
        "INSERT INTO \"PPDARMANGAH\" (\"NAMEBEMAR\", \"SHIFT\", \"NAMEBEMARB\", \"CODMLI\", \"NUMBARDAFTAR\", \"RILATION\", "
        "\"TRIKHP\", \"SAATP\", \"paziresh\", \"NUMBERPZ\", \"NAMEPZ\", \"NAMEPZB\", \"TAKHASOSPZ\", \"MABLAGHKOL\", "
        "\"medical_id\", \"NAMECO\", \"grohcar\", \"pasword\", \"TAREFE\", \"TOZIHAT\", \"CN\", \"VAZEYT\", \"NOF\") "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING \"PRIMAR\"",
        {e.firstName.toStdString(), "", e.lastName.toStdString(), "-", "10", "", date, e.time.toStdString(),
         e.receptionist.toStdString(), number, first, last, e.specialty.toStdString(), 5000, "", "-", group, "", 0, "",
         0, "-", e.planName.toStdString()});
    c.run("INSERT INTO \"PDARMANGAH\" (\"PRIMAR\", \"MABLAG\", \"HAGHTANI\", \"grohcar\", \"MABLAGKOL\", \"SAATS\", "
          "\"NAMEOPRATR\", \"FAMILYOPRATR\", \"SHOMAR\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {key, 5000, 0, group, 0, "11:00:01", e.operatorFirstName.toStdString(), e.operatorFamilyName.toStdString(),
           std::to_string(key)});
    c.commit();
}

inline void clinicAdmission(benchmark::State &state, DataSet &data, bool bare)
{
    const clinic::AdmissionEntry entry = admissionEntry(bare ? 8 : 7);
    StatementCount count(state, data, bare);
    for (auto _ : state) {
        bool registered = true;
        try {
            count([&] {
                if (bare)
                    bareAdmission(data.bare(), entry);
                else
                    registered = clinic::registerAdmission(entry, [] { return QStringLiteral("11:00:01"); }).outcome
                                 == clinic::Registration::Registered;
            });
        } catch (const std::exception &e) {
            state.SkipWithError(e.what());
            break;
        }
        if (!registered) {
            state.SkipWithError("the admission was refused");
            break;
        }
    }
}

// ---- the triage's call search --------------------------------------------------------------------

// One keystroke of the search: a month's calls whose family name begins with a letter.
inline void triageSearch(benchmark::State &state, DataSet &data, bool bare)
{
    clinic::triage::CallFilter filter;
    filter.fromDate = QStringLiteral("1402/03/01");
    filter.toDate = QStringLiteral("1402/03/31");
    filter.lastName = QStringLiteral("K");
    const std::string sql = "SELECT * FROM \"ANFOLANZA4\" WHERE \"TAREKHTAMAS\" >= ? AND \"TAREKHTAMAS\" <= ? AND "
                            + db::startsWithIgnoringCase(QStringLiteral("NAMEKHANEVADGIBEMAR")).toStdString()
                            + " ORDER BY \"TAREKHTAMAS\", \"PRIMAR\"";
    const Params params{filter.fromDate.toStdString(), filter.toDate.toStdString(), "K%"};
    StatementCount count(state, data, bare);
    for (auto _ : state) {
        qsizetype calls = 0;
        count([&] {
            calls = bare ? bench::readWhole(data.bare(), sql, params) : clinic::triage::searchCalls(filter).size();
        });
        if (calls == 0) {
            state.SkipWithError("the search found nothing");
            break;
        }
    }
}

} // namespace bench::steps
