// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Prints, after the usual console output, one table of every step: its engine and item
// count, the median milliseconds of the program's side and of the bare side, their ratio and
// the statements each sent per run. The table is written as Markdown, as the README keeps it.
// Runs are named "<engine>/<items>/<step>/<side>".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.function_name;
            const auto cut = name.rfind('/');
            if (cut == std::string::npos)
                continue;
            const std::string step = name.substr(0, cut);
            if (std::find(m_order.begin(), m_order.end(), step) == m_order.end())
                m_order.push_back(step);
            Side &side = m_results[step][name.substr(cut + 1)];
            side.ms.push_back(run.GetAdjustedRealTime() * 1000.0 / benchmark::GetTimeUnitMultiplier(run.time_unit));
            const auto s = run.counters.find("statements");
            if (s != run.counters.end())
                side.statements = double(s->second);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n| step | engine | items | project ms | bare ms | ratio | statements project / bare |\n");
        std::printf("|---|---|---|---|---|---|---|\n");
        for (const std::string &step : m_order) {
            // "<engine>/<items>/<step>"
            const auto first = step.find('/');
            const auto second = step.find('/', first + 1);
            const std::string engine = step.substr(0, first) == "sqlite" ? "SQLite" : "PostgreSQL";
            const std::string items = step.substr(first + 1, second - first - 1);
            const std::string name = step.substr(second + 1);
            const auto &sides = m_results[step];
            const auto project = sides.find("project");
            const auto bare = sides.find("bare");
            if (project == sides.end())
                continue;
            const double projectMs = median(project->second.ms);
            if (bare == sides.end()) {
                std::printf("| %s | %s | %s | %s | - | - | %s |\n", name.c_str(), engine.c_str(), items.c_str(),
                            figure(projectMs).c_str(), count(project->second.statements).c_str());
                continue;
            }
            const double bareMs = median(bare->second.ms);
            std::printf("| %s | %s | %s | %s | %s | %.1fx | %s / %s |\n", name.c_str(), engine.c_str(), items.c_str(),
                        figure(projectMs).c_str(), figure(bareMs).c_str(), bareMs > 0 ? projectMs / bareMs : 0.0,
                        count(project->second.statements).c_str(), count(bare->second.statements).c_str());
        }
        std::fflush(stdout);
    }

private:
    struct Side {
        std::vector<double> ms;
        double statements = -1;
    };

    static double median(std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }
    // Three significant digits, without a needless exponent.
    static std::string figure(double ms)
    {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, ms >= 100 ? "%.0f" : ms >= 10 ? "%.1f" : ms >= 1 ? "%.2f" : "%.3f", ms);
        return buffer;
    }
    static std::string count(double statements)
    {
        if (statements < 0)
            return "-";
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, statements == double(long(statements)) ? "%.0f" : "%.1f", statements);
        return buffer;
    }

    std::vector<std::string> m_order;
    std::map<std::string, std::map<std::string, Side>> m_results;
};

} // namespace bench
