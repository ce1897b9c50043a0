// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The speed comparison's reports: the stock report, the claim file of a month and the
// prescription transfer's selection of a day.
#include "bench/support/speed_common.h"

#include "catalogue/stock_reports.h"
#include "insurers/claim_file.h"
#include "insurers/transfer_selection.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <tuple>
#include <unordered_map>

namespace bench::steps {

// ---- reports ------------------------------------------------------------------------------

// The stock report over the whole item list (the catalogue listing every item), as the
// panel's F2 prints it: the header, then the columns its template prints of every item.
inline void stockReport(benchmark::State &state, DataSet &data, bool bare)
{
    const std::string op = Operator.toStdString();
    const QStringList columns =
        catalogue::stockListColumnsFor(catalogue::stockReportRequest(QStringLiteral("T"), {}, false, false));
    std::string selected;
    std::vector<bool> text;
    for (const QString &c : columns) {
        selected += (selected.empty() ? "\"" : ", \"") + c.toStdString() + "\"";
        text.push_back(c == QLatin1String("NAME1") || c == QLatin1String("FORM") || c == QLatin1String("DOZ")
                       || c == QLatin1String("GROHKA") || c == QLatin1String("BARCOD1"));
    }
    const std::string sql = "SELECT " + selected + " FROM \"D\" ORDER BY \"COD1\"";
    StatementCount count(state, data, bare);
    for (auto _ : state) {
        int rows = 0;
        count([&] {
            if (bare) {
                BareConnection &c = data.bare();
                c.begin();
                c.run("DELETE FROM \"DPRIN1\" WHERE \"OPRATO\" = ?", {op});
                c.run("INSERT INTO \"DPRIN1\" (\"NBE\", \"TAREHG\", \"GROHKA\", \"OPRATO\") VALUES (?, ?, ?, ?)",
                      {"داروخانه", "1403/08/15", "همه", op});
                c.commit();
                struct Printed {
                    std::array<std::string, 6> texts;
                    std::array<double, 16> figures;
                };
                std::vector<Printed> printed;
                rows = c.run(sql, {}, [&](const Row &r) {
                    Printed p;
                    std::size_t t = 0, f = 0;
                    for (int i = 0; i < r.columns(); ++i) {
                        if (text[std::size_t(i)])
                            p.texts[t++] = r.text(i);
                        else
                            p.figures[f++] = r.real(i);
                    }
                    printed.push_back(std::move(p));
                });
                c.run("SELECT * FROM \"DPRIN1\" WHERE \"OPRATO\" = ?", {op});
                return;
            }
            catalogue::writeStockReportHeader(QStringLiteral("داروخانه"), QStringLiteral("1403/08/15"),
                                              QStringLiteral("همه"), Operator);
            const reporting::ReportTable printed =
                catalogue::stockListRows(catalogue::allItems(), QStringLiteral("RadioButton4"), columns);
            rows = int(printed.size());
            benchmark::DoNotOptimize(db::exec(QStringLiteral("SELECT * FROM \"DPRIN1\" WHERE \"OPRATO\" = ?"), {Operator}).next());
        });
        if (rows != data.items()) {
            state.SkipWithError("the report does not list every item");
            break;
        }
    }
}

// Appends pieces of text and whole numbers to a file being written, without temporaries.
class Text
{
public:
    explicit Text(std::string &out) : m_out(out) {}
    Text &operator<<(std::string_view piece)
    {
        m_out.append(piece);
        return *this;
    }
    Text &operator<<(std::int64_t n)
    {
        char buffer[24];
        m_out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, n).ptr);
        return *this;
    }

private:
    std::string &m_out;
};

// The claim file of one month (20,000 prescriptions with their 100,000 lines): the bare side
// reads the same rows in the same few statements and writes the same tags.
inline std::string bareClaimFile(BareConnection &c)
{
    const std::string plan = bench::utf8(bench::claimPlan()), twin = plan + "*";
    const std::string from = bench::ClaimFrom.toStdString(), to = bench::ClaimTo.toStdString();
    const Params selection{from, to, plan, twin};
    const std::string where = "\"TARIWW\" >= ? AND \"TARIWW\" <= ? AND \"NOEFRO\" IN (?, ?)";
    if (c.postgres())
        c.begin("BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY");
    const std::int64_t threshold = c.integer("SELECT \"KAMTAR\" FROM \"CHAGHF\" LIMIT 1");
    // Patients: the first row by key of each number.
    std::unordered_map<std::string, std::pair<std::int64_t, std::string>> births;
    const std::string collate = c.postgres() ? " COLLATE \"C\"" : "";
    const std::string registry = "SELECT \"PRIMAR\", \"FORM1\", \"DOZ1\" FROM \"AAA\" WHERE lower(substr(\"FORM1\", 1, 10)"
                                 + collate + ") IN (SELECT lower(substr(\"NUMBEM\", 1, 10)" + collate + ") FROM \"C2\" WHERE "
                                 + where + ")";
    const auto patient = [&](const Row &r) {
        auto [it, added] = births.try_emplace(std::string(r.text(1)), r.integer(0), std::string(r.text(2)));
        if (!added && r.integer(0) < it->second.first)
            it->second = {r.integer(0), std::string(r.text(2))};
    };
    const auto birth = [&](Text &to, std::string_view number) {
        to << "<BD>";
        const auto found = births.find(std::string(number));
        if (found != births.end() && found->second.second.size() >= 10) {
            const std::string_view d = found->second.second;
            to << d.substr(0, 4) << d.substr(5, 2) << d.substr(8, 2);
        }
        to << "</BD>";
    };
    // The prescriptions with their insured lines, in the file's order.
    Params params = selection;
    params.push_back("غيربيمه اي");
    std::string body;
    Text out(body);
    std::int64_t sequence = 0, current = 0, fee = 0;
    const auto close = [&](Text &to) {
        to << "<MH><MG>" << (fee < threshold ? "66668" : "66669") << "</MG><MD>1</MD><MR>1</MR><MP>" << fee
           << "</MP><MI>" << fee * 90 / 100 << "</MI><MS>" << fee * 10 / 100 << "</MS></MH>\r\n</BY>\r\n</X>\r\n";
    };
    const std::string prescriptions = "(SELECT \"PRIMAR\", \"NUMFA\", \"SHOMAR\", \"NOEFRO\", \"TARIWW\", \"TARIK1\", "
                                      "\"TARIAT\", \"NUMBEM\", \"NUMSAF\", \"NUNZAM\", \"JAMBEM\", \"SAHMBE\", \"SAHMSA\", "
                                      "\"HAGHFA\" FROM \"C2\" WHERE " + where + ") p";
    const std::string fileOrder = " ORDER BY p.\"TARIWW\", p.\"SHOMAR\", p.\"NUMFA\", p.\"NOEFRO\", p.\"PRIMAR\"";
    // A prescription's head up to its birth date, and the rest of it.
    const auto openHead = [&](Text &to, const Row &r) {
        current = r.integer(0);
        fee = r.integer(10);
        to << "<X>\r\n<PH>\r\n<SQ>" << ++sequence << "</SQ><ND>" << r.text(1) << "</ND><RD>" << r.text(2) << "</RD><VD>"
           << r.text(3) << "</VD>";
    };
    const auto restOfHead = [&](Text &to, const Row &r) {
        const std::string_view council = r.text(6);
        to << "<PT>21</PT><SN>" << r.text(4) << "</SN><RN>" << r.text(5) << "</RN><PC>90"
           << council.substr(std::min(council.size(), std::size_t(3))) << "</PC><PP>" << r.integer(7) + fee
           << "</PP><PS>" << r.integer(8) + fee * 10 / 100 << "</PS><IS>" << r.integer(9) + fee * 90 / 100
           << "</IS>\r\n</PH>\r\n<BY>\r\n";
    };
    const auto line = [](Text &to, const Row &r, int at) {
        to << "<MH><MG>" << r.text(at + 1) << "</MG><MD>" << r.integer(at + 2) << "</MD><MR>" << r.integer(at + 3)
           << "</MR><MP>" << r.integer(at + 4) << "</MP><MI>" << r.integer(at + 5) << "</MI><MS>" << r.integer(at + 6)
           << "</MS></MH>\r\n";
    };
    const std::string heads = "SELECT p.\"NUMFA\", p.\"TARIWW\", p.\"TARIK1\", p.\"TARIAT\", p.\"NUMBEM\", p.\"NUMSAF\", "
                              "p.\"NUNZAM\", p.\"JAMBEM\", p.\"SAHMBE\", p.\"SAHMSA\", p.\"HAGHFA\"";
    if (c.postgres()) {
        // The program's read on PostgreSQL, in one read-only snapshot: the prescriptions; then
        // their insured lines, by the lines' index over the range of their numbers in no
        // order, the prescriptions written meanwhile without their birth dates; then the
        // registry rows of their patients, the lines written meanwhile; the pieces put
        // together in the file's order last.
        auto &pg = static_cast<PostgresConnection &>(c);
        const PostgresConnection::Result read = pg.fetch(heads + " FROM " + prescriptions + fileOrder, selection);
        const int count = PQntuples(read.get());
        std::unordered_map<std::int64_t, int> byNumber;
        std::int64_t first = std::numeric_limits<std::int64_t>::max(), last = std::numeric_limits<std::int64_t>::min();
        for (int i = 0; i < count; ++i) {
            const std::int64_t n = PostgresRow(read.get(), i).integer(0);
            byNumber.emplace(n, i);
            first = std::min(first, n);
            last = std::max(last, n);
        }
        if (count > 0)
            pg.send("SELECT l.\"NUMFA\", l.\"PRIMAR\", d.\"COD5\", l.\"TAGHAZ\", l.\"NAMBER\", l.\"SALTOT\", "
                    "l.\"SAHMSA\", l.\"SAHMBE\", l.\"RADEF\" FROM \"C22\" l LEFT JOIN \"D\" d ON d.\"COD1\" = l.\"COD1\" "
                    "WHERE l.\"NUMFA\" >= ? AND l.\"NUMFA\" <= ? AND l.\"NUMFA\" IN (SELECT \"NUMFA\" FROM \"C2\" WHERE "
                        + where + ") AND l.\"ARTICL\" <> ?",
                    {first, last, from, to, plan, twin, "غيربيمه اي"}, true);
        struct Written {
            std::size_t born, opened, closed;
        };
        std::string headText;
        Text headOut(headText);
        std::vector<Written> written(std::size_t(count), Written{});
        for (int i = 0; i < count; ++i) {
            const PostgresRow r(read.get(), i);
            openHead(headOut, r);
            written[std::size_t(i)].born = headText.size();
            restOfHead(headOut, r);
            written[std::size_t(i)].opened = headText.size();
            close(headOut);
            written[std::size_t(i)].closed = headText.size();
        }
        struct Placed {
            int prescription;
            std::int64_t number, key;
            std::size_t from, to;
            bool operator<(const Placed &o) const
            {
                return std::tie(prescription, number, key) < std::tie(o.prescription, o.number, o.key);
            }
        };
        std::vector<Placed> placed;
        std::string linesText;
        Text lineOut(linesText);
        if (count > 0) {
            const PostgresConnection::Result lines = pg.receive();
            pg.send(registry, selection, false);
            placed.reserve(std::size_t(count) * 5);
            for (int i = 0, rows = PQntuples(lines.get()); i < rows; ++i) {
                const PostgresRow r(lines.get(), i);
                const auto prescription = byNumber.find(r.integer(0));
                if (prescription == byNumber.end())
                    continue;
                const std::size_t at = linesText.size();
                line(lineOut, r, 1);
                placed.push_back({prescription->second,
                                  r.isNull(8) ? std::numeric_limits<std::int64_t>::max() : r.integer(8), r.integer(1), at,
                                  linesText.size()});
            }
            const PostgresConnection::Result patients = pg.receive();
            for (int i = 0, rows = PQntuples(patients.get()); i < rows; ++i)
                patient(PostgresRow(patients.get(), i));
            std::sort(placed.begin(), placed.end());
        }
        c.commit();
        body.reserve(headText.size() + linesText.size() + std::size_t(count) * 24);
        auto next = placed.cbegin();
        std::size_t begun = 0;
        const std::string_view heads(headText), lines(linesText);
        for (int i = 0; i < count; ++i) {
            const Written &w = written[std::size_t(i)];
            out << heads.substr(begun, w.born - begun);
            birth(out, PostgresRow(read.get(), i).text(4));
            out << heads.substr(w.born, w.opened - w.born);
            for (; next != placed.cend() && next->prescription == i; ++next)
                out << lines.substr(next->from, next->to - next->from);
            out << heads.substr(w.opened, w.closed - w.opened);
            begun = w.closed;
        }
    } else {
        c.run(registry, selection, patient);
        c.run(heads + ", l.\"PRIMAR\", d.\"COD5\", l.\"TAGHAZ\", l.\"NAMBER\", l.\"SALTOT\", l.\"SAHMSA\", l.\"SAHMBE\", "
                  "l.\"RADEF\" FROM " + prescriptions + " LEFT JOIN \"C22\" l ON l.\"NUMFA\" = p.\"NUMFA\" AND "
                  "l.\"ARTICL\" <> ? LEFT JOIN \"D\" d ON d.\"COD1\" = l.\"COD1\"" + fileOrder + ", l.\"RADEF\", l.\"PRIMAR\"",
              params, [&](const Row &r) {
                  if (sequence == 0 || r.integer(0) != current) {
                      if (sequence > 0)
                          close(out);
                      openHead(out, r);
                      birth(out, r.text(4));
                      restOfHead(out, r);
                  }
                  if (!r.isNull(11))
                      line(out, r, 11);
              });
        if (sequence > 0)
            close(out);
    }
    std::string file;
    file.reserve(body.size() + 200);
    Text(file) << "<Y>\r\n\r\n<HR>\r\n\r\n<DC>12345</DC>\r\n\r\n<CR>T00N00</CR>\r\n\r\n<RC>" << sequence
               << "</RC>\r\n\r\n<FD>" << from << "</FD>\r\n\r\n<TD>" << to << "</TD>\r\n\r\n</HR>\r\n" << body
               << "</Y>\r\n\r\n";
    return file;
}

inline void claimFileOfAMonth(benchmark::State &state, DataSet &data, bool bare)
{
    insurers::ClaimFileRequest request;
    request.plan = {bench::claimPlan(), QStringLiteral("12345"), QStringLiteral("CLAIM"), QStringLiteral("T00N00"),
                    QStringLiteral("مشترک"), QStringLiteral("21"), QStringLiteral("90"), QStringLiteral("10")};
    request.selection = {bench::ClaimFrom, bench::ClaimTo, bench::claimPlan()};
    const int expected = bench::SavedPrescriptions / bench::Months;
    StatementCount count(state, data, bare);
    for (auto _ : state) {
        qsizetype bytes = 0;
        int prescriptions = 0;
        count([&] {
            if (bare) {
                const std::string file = bareClaimFile(data.bare());
                bytes = qsizetype(file.size());
                prescriptions = expected;
                return;
            }
            const insurers::ClaimFile file = insurers::buildClaimFile(request);
            bytes = file.ok() ? file.bytes.size() : 0;
            prescriptions = file.prescriptions;
        });
        if (bytes == 0 || prescriptions != expected) {
            state.SkipWithError("the claim file was not built");
            break;
        }
    }
}

// ---- prescription transfer -----------------------------------------------------------------

// The transfer's selection of one day, 08:00:00 to 12:00:00: every insured prescription of
// the listed plans, none of whose insured items lacks a generic code.
inline void transferSelectionOfADay(benchmark::State &state, DataSet &data, bool bare)
{
    const QString day = QStringLiteral("14030701");
    int expected = 0;
    for (int n = 1; n <= bench::SavedPrescriptions; ++n)
        expected += bench::visitDayOf(n) == day.toStdString() ? 1 : 0;
    std::string bareSql = "SELECT \"SHOMAR\", \"TARIKS\", \"SAATSA\", \"NOEFRO\", \"NUMBEM\", \"TARIW1\", "
                          "\"NUMSAF\", \"NUNZAM\", \"TAKHAS\", \"JAMBEM\", \"HAGHFA\", \"SAHMBE\" FROM \"C2\" "
                          "WHERE \"TARIK1\" >= ? AND \"TARIK1\" <= ? AND \"SAATSA\" >= ? AND \"SAATSA\" <= ? AND (";
    bench::Params params{day.toStdString(), day.toStdString(), "08:00:00", "12:00:00"};
    for (const insurers::TransferPlan &plan : insurers::transferPlans()) {
        bareSql += params.size() > 4 ? " OR \"NOEFRO\" LIKE ?" : "\"NOEFRO\" LIKE ?";
        params.emplace_back(plan.name.toStdString() + "%");
    }
    bareSql += ") AND NOT EXISTS (SELECT 1 FROM \"C22\" JOIN \"D\" ON \"C22\".\"COD1\" = \"D\".\"COD1\" "
               "WHERE \"C22\".\"NUMFA\" = \"C2\".\"NUMFA\" AND REPLACE(TRIM(\"D\".\"COD5\"), '0', '') = '' "
               "AND \"D\".\"ARTICL\" <> ?) ORDER BY \"TARIK1\", \"SAATSA\", \"NUMFA\"";
    params.emplace_back("غيربيمه اي");
    StatementCount count(state, data, bare);
    for (auto _ : state) {
        int rows = 0;
        count([&] {
            if (bare) {
                rows = data.bare().run(bareSql, params, [](const bench::Row &row) {
                    for (int c = 0; c < row.columns(); ++c)
                        benchmark::DoNotOptimize(row.text(c));
                });
                return;
            }
            rows = int(insurers::selectTransferPrescriptions({day, day, QStringLiteral("08:00:00"),
                                                              QStringLiteral("12:00:00")})
                           .heads.size());
        });
        if (rows != expected) {
            state.SkipWithError("unexpected selection");
            break;
        }
    }
}

} // namespace bench::steps
