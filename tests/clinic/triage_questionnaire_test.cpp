// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/triage_questionnaire.h"
#include "test_registry.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace tarvan::clinic::triage;

Q_DECLARE_METATYPE(RowKey)
Q_DECLARE_METATYPE(Answer)

namespace {

// Each group's places in the symptom list, question by question, as the questionnaire's
// layout gives them.
struct GroupPlaces {
    int group;
    int first;
    int last;
    const char *byQuestion;
};
const GroupPlaces placesOfGroups[] = {
        {0, 1, 11, ""},
        {1, 12, 46, "1: 12-18; 2: 19-23; 3: 24-25; 4: 26-28; 1-4: 29-31; 5: 32-36; 6: 37-45; 7: 46"},
        {2, 47, 81, "1: 47-53; 2: 54-58; 3: 59-60; 4: 61-63; 1-4: 64-66; 5: 67-71; 6: 72-81"},
        {3, 82, 139, "1: 82-88; 2: 89-96; 3: 97-98; 1-3: 99-100; 4: 101-109; 1-4: 110-118; 2-4: 119-127; 3-4: 128-136; 5: 137; 6: 138; 1-6: 139"},
        {4, 140, 173, "1: 140-146; 7: 147; 2: 148-152; 3: 153-154; 4: 155-157; 5: 158-164; 6: 165-173"},
        {5, 174, 199, "1: 174-178; 2: 179-180; 3: 181-183; 4: 184-190; 5: 191-199"},
        {6, 200, 253, "1: 200-206; 2: 207-214; 3: 215-217; 1-3: 218-220; 4: 221-228; 1-4: 229-236; 2-4: 237-244; 3-4: 245-252; 5: 253"},
        {7, 254, 272, "1: 254-260; 2: 261; 3: 262; 4: 263-265; 5: 266; 1-5: 267-272"},
};

// Where YES on a row and N0 on the last row lead, question by question, in the words of
// the group descriptions.
struct PathText {
    int group;
    const char *question;
    const char *yes;
    const char *no;
};
const PathText pathTexts[] = {
        {1, "1", "go to group 2, question 2", "question 2"},
        {1, "2", "show result A (Panel13)", "question 3"},
        {1, "3", "question 4", "question 1-4"},
        {1, "4", "question 5", "show result D1 (Panel14)"},
        {1, "1-4", "show result D1 (Panel14)", "show result D2 (Panel15)"},
        {1, "5", "show result A (Panel13)", "question 6"},
        {1, "6", "show result B (Panel16)", "question 7"},
        {1, "7", "show result C (Panel17)", "show result D1 (Panel14)"},
        {2, "1", "question 2", "go to group 1, question 2"},
        {2, "2", "show result A (Panel13)", "question 3"},
        {2, "3", "question 4", "question 1-4"},
        {2, "4", "question 5", "show result D2 (Panel15)"},
        {2, "1-4", "show result D1 (Panel27)", "show result D2 (Panel15)"},
        {2, "5", "show result A (Panel13)", "question 6"},
        {2, "6", "show result B (Panel16)", "show result C (Panel58)"},
        {3, "1", "show result A (Panel13)", "question 2"},
        {3, "2", "question 1-3", "question 3"},
        {3, "3", "question 1-4", "question 4"},
        {3, "1-3", "question 3-4", "question 2-4"},
        {3, "4", "show result C (Panel58)", "show result D2 (Panel15)"},
        {3, "1-4", "show result C (Panel58)", "question 5"},
        {3, "2-4", "show result B (Panel16)", "show result C (Panel58)"},
        {3, "3-4", "show result B (Panel16)", "show result C (Panel58)"},
        {3, "5", "question 1-6", "question 6"},
        {3, "6", "show result C (Panel58)", "show result D1 (Panel41)"},
        {3, "1-6", "show result B (Panel16)", "show result C (Panel58)"},
        {4, "1", "question 7", "question 2"},
        {4, "2", "result A (Panel13)", "question 3"},
        {4, "3", "question 5", "question 4"},
        {4, "4", "question 5", "result D (Panel26)"},
        {4, "5", "result A (Panel13)", "question 6"},
        {4, "6", "result B (Panel16)", "result C (Panel17)"},
        {4, "7", "group 6, question 1", "group 5, question 1"},
        {5, "1", "result A (Panel13)", "question 2"},
        {5, "2", "question 4", "question 3"},
        {5, "3", "question 4", "result D (Panel70)"},
        {5, "4", "result A (Panel13)", "question 5"},
        {5, "5", "result B (Panel16)", "result C (Panel48)"},
        {6, "1", "result A (Panel13)", "question 2"},
        {6, "2", "question 1-3", "question 3"},
        {6, "3", "question 1-4", "question 4"},
        {6, "1-3", "question 3-4", "question 2-4"},
        {6, "4", "result C (Panel48)", "result D (Panel70)"},
        {6, "1-4", "result B (Panel16)", "question 5"},
        {6, "2-4", "result B (Panel16)", "result C (Panel48)"},
        {6, "3-4", "result A (Panel13)", "result C (Panel48)"},
        {6, "5", "result B (Panel16)", "result C (Panel48)"},
        {7, "1", "result A (Panel13)", "question 2"},
        {7, "2", "question 4", "question 3"},
        {7, "3", "result D (Panel60)", "result D (Panel60)"},
        {7, "4", "result B (Panel16)", "question 5"},
        {7, "1-5", "result C (Panel48)", "result D (Panel60)"},
        {7, "5", "question 1-5", "result C (Panel48)"},
};

struct PickerText {
    int row;
    const char *yes;
    const char *no;
};
const PickerText pickerTexts[] = {
        {1, "row 2", "row 5"},
        {2, "open group 3", "row 3"},
        {3, "open group 6", "row 4"},
        {4, "open group 7", "only marks (focus on row 5)"},
        {5, "row 6", "row 9"},
        {6, "open group 2", "row 7"},
        {7, "open group 5", "row 8"},
        {8, "open group 7", "only marks (focus on row 9)"},
        {9, "open group 1", "row 10"},
        {10, "open group 4", "row 11"},
        {11, "open group 7", "only marks (focus on row 1)"},
};

int placeOfLabel(const char *label)
{
    for (const RowDef &r : rowTable())
        if (qstrcmp(r.label, label) == 0)
            return r.place;
    return 0;
}

const QuestionDef &questionAt(int group, const QString &number)
{
    return questionTable().at(questionIndex(group, number));
}

Focus rowFocus(int place)
{
    return {Focus::Row, place};
}

Focus finishFocus(const char *panel)
{
    return {Focus::Finish, resultIndex(QLatin1String(panel))};
}

// A call with group `group` open at question `number`.
Questionnaire callAt(int group, const QString &number)
{
    Questionnaire call;
    call.openGroup(group);
    call.enterQuestion(questionIndex(group, number));
    return call;
}

// Checks that `focus` and the call's state are what the path text says.
void checkPath(const Questionnaire &call, const Focus &focus, int group, const QString &text)
{
    static const QRegularExpression result(QStringLiteral(R"(result \w+ \((Panel\d+)\))"));
    static const QRegularExpression other(QStringLiteral(R"(^(?:go to )?group (\d), question ([0-9-]+)$)"));
    static const QRegularExpression same(QStringLiteral(R"(^question ([0-9-]+)$)"));
    if (const auto m = result.match(text); m.hasMatch()) {
        QCOMPARE(call.resultOnShow(), resultIndex(m.captured(1)));
        QCOMPARE(focus, finishFocus(m.captured(1).toLatin1().constData()));
        QCOMPARE(call.openGroup(), group); // the group stays open under the result
        return;
    }
    if (const auto m = other.match(text); m.hasMatch()) {
        const int target = m.captured(1).toInt();
        QCOMPARE(call.openGroup(), target);
        QCOMPARE(call.currentQuestion(target), questionIndex(target, m.captured(2)));
        QCOMPARE(focus, rowFocus(questionAt(target, m.captured(2)).firstPlace));
        QCOMPARE(call.groupNumberText(group), QString());
        QCOMPARE(call.groupNumberText(target), QString::number(target));
        for (const RowDef &r : rowTable())
            if (r.group == group)
                QCOMPARE(call.answer(r.place), Answer::Unanswered);
        QCOMPARE(call.resultOnShow(), -1);
        return;
    }
    const auto m = same.match(text);
    QVERIFY2(m.hasMatch(), qPrintable(text));
    QCOMPARE(call.openGroup(), group);
    QCOMPARE(call.currentQuestion(group), questionIndex(group, m.captured(1)));
    QCOMPARE(focus, rowFocus(questionAt(group, m.captured(1)).firstPlace));
    QCOMPARE(call.resultOnShow(), -1);
}

} // namespace

class TriageQuestionnaireTest : public QObject
{
    Q_OBJECT

private slots:
    void rowTableMatchesTheQuestionnaireLayout()
    {
        QCOMPARE(int(rowTable().size()), RowCount);
        QSet<QString> names;
        for (int k = 1; k <= RowCount; ++k) {
            const RowDef &r = rowTable().at(k - 1);
            QCOMPARE(r.place, k);
            for (const char *name : {r.label, r.answer, r.number, r.code}) {
                QVERIFY2(!names.contains(QLatin1String(name)), name);
                names.insert(QLatin1String(name));
            }
        }
        int questionsSeen = 0;
        for (const GroupPlaces &g : placesOfGroups) {
            for (const RowDef &r : rowTable())
                QCOMPARE(r.group == g.group, r.place >= g.first && r.place <= g.last);
            if (g.group == 0)
                continue;
            for (const QString &part : QString::fromLatin1(g.byQuestion).split(QStringLiteral("; "))) {
                const QStringList numberAndRange = part.split(QStringLiteral(": "));
                const QStringList range = numberAndRange[1].split(QLatin1Char('-'));
                const int index = questionIndex(g.group, numberAndRange[0]);
                QVERIFY2(index >= 0, qPrintable(part));
                const QuestionDef &q = questionTable().at(index);
                QCOMPARE(q.firstPlace, range[0].toInt());
                QCOMPARE(q.lastPlace, range.value(1, range[0]).toInt());
                for (int p = q.firstPlace; p <= q.lastPlace; ++p)
                    QCOMPARE(rowTable().at(p - 1).question, index);
                ++questionsSeen;
            }
        }
        QCOMPARE(questionsSeen, int(questionTable().size()));
    }

    void keysOnRows_data()
    {
        QTest::addColumn<QString>("label");    // the row's label box
        QTest::addColumn<QString>("before");   // an answer given before: "", "YES" or "N0"
        QTest::addColumn<RowKey>("key");
        QTest::addColumn<QString>("callNumber");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("focusRow");    // label box focused, or empty
        QTest::addColumn<QString>("focusResult"); // finish of this result panel, or empty
        const auto row = [](const char *tag, const char *label, RowKey key, const char *callNumber, Answer answer,
                            const char *focusRow, const char *focusResult, const char *before = "") {
            QTest::newRow(tag) << QString::fromLatin1(label) << QString::fromLatin1(before) << key
                               << QString::fromLatin1(callNumber) << answer << QString::fromLatin1(focusRow)
                               << QString::fromLatin1(focusResult);
        };
        using K = RowKey;
        using A = Answer;
        // Group 1, question 2: five rows, YES shows result A, N0 on the last goes to question 3.
        row("middle Enter", "Edit34", K::Enter, "", A::Yes, "", "Panel13");
        row("middle Enter 10", "Edit34", K::Enter, "10", A::Yes, "Edit36", "");
        row("middle Enter 100", "Edit34", K::Enter, "100", A::Yes, "", "Panel13");
        row("middle Backspace", "Edit34", K::Backspace, "", A::No, "Edit36", "");
        row("middle Backspace 10", "Edit34", K::Backspace, "10", A::No, "Edit36", "");
        row("middle Esc", "Edit34", K::Escape, "", A::Unanswered, "Edit34", "", "YES");
        row("middle Esc 10", "Edit34", K::Escape, "10", A::Unanswered, "Edit34", "", "N0");
        row("middle letter keeps YES", "Edit34", K::Other, "", A::Yes, "Edit36", "", "YES");
        row("middle arrow keeps N0", "Edit34", K::Other, "100", A::No, "Edit36", "", "N0");
        row("last Enter", "Edit43", K::Enter, "", A::Yes, "", "Panel13");
        row("last Enter 10", "Edit43", K::Enter, "10", A::Yes, "", "Panel13");
        row("last Enter 100", "Edit43", K::Enter, "100", A::Yes, "", "Panel13");
        row("last Backspace", "Edit43", K::Backspace, "", A::No, "Edit46", "");
        row("last Backspace 10", "Edit43", K::Backspace, "10", A::No, "Edit46", "");
        row("last Esc", "Edit43", K::Escape, "10", A::Unanswered, "Edit43", "", "YES");
        row("last letter wraps", "Edit43", K::Other, "", A::Unanswered, "Edit31", "");
        // Group 1, question 7: a single row without key-down.
        row("single Enter 10", "Edit112", K::Enter, "10", A::Yes, "", "Panel17");
        row("single Enter 100", "Edit112", K::Enter, "100", A::Yes, "", "Panel17");
        row("single Backspace", "Edit112", K::Backspace, "", A::No, "", "Panel14");
        row("single Esc", "Edit112", K::Escape, "", A::Unanswered, "Edit112", "", "N0");
        row("single letter stays", "Edit112", K::Other, "10", A::Yes, "Edit112", "", "YES");
        // Group 7: the last rows of questions 4 and 1-5 have no key-down step.
        row("no key-down arrow", "Edit583", K::Other, "", A::Unanswered, "Edit583", "");
        row("no key-down Backspace", "Edit583", K::Backspace, "", A::No, "Edit579", "");
        row("no key-down 1-5 arrow", "Edit563", K::Other, "", A::Unanswered, "Edit563", "");
        row("no key-down 1-5 Backspace", "Edit563", K::Backspace, "", A::No, "", "Panel60");
        row("question 1 last wraps", "Edit628", K::Other, "", A::Unanswered, "Edit621", "");
        row("question 1 middle Enter 10", "Edit621", K::Enter, "10", A::Yes, "Edit622", "");
        row("question 1 last Enter 10", "Edit628", K::Enter, "10", A::Yes, "", "Panel13");
        // Group 6, question 2-4: Esc on the last row goes back to the first.
        row("Esc to first row", "Edit1053", K::Escape, "", A::Unanswered, "Edit1035", "", "YES");
        row("single row 5 of group 6", "Edit1111", K::Escape, "", A::Unanswered, "Edit1111", "");
    }
    void keysOnRows()
    {
        QFETCH(QString, label);
        QFETCH(QString, before);
        QFETCH(RowKey, key);
        QFETCH(QString, callNumber);
        QFETCH(Answer, answer);
        QFETCH(QString, focusRow);
        QFETCH(QString, focusResult);
        const int place = placeOfLabel(label.toLatin1().constData());
        QVERIFY(place > 0);
        const RowDef &def = rowTable().at(place - 1);
        Questionnaire call = callAt(def.group, QLatin1String(questionTable().at(def.question).number));
        // An earlier answer; a path it takes is left again, the answer staying.
        if (!before.isEmpty())
            call.key(place, before == QLatin1String("YES") ? RowKey::Enter : RowKey::Backspace, QStringLiteral("10"));
        call.leaveResult(call.resultOnShow());
        call.enterQuestion(def.question);
        const Focus focus = call.key(place, key, callNumber);
        QCOMPARE(call.answer(place), answer);
        QCOMPARE(answerText(answer), answer == Answer::Yes ? QStringLiteral("YES")
                                     : answer == Answer::No ? QStringLiteral("N0")
                                                             : QStringLiteral("-"));
        if (!focusRow.isEmpty())
            QCOMPARE(focus, rowFocus(placeOfLabel(focusRow.toLatin1().constData())));
        else
            QCOMPARE(focus, finishFocus(focusResult.toLatin1().constData()));
    }

    void answerColours()
    {
        QCOMPARE(answerColour(Answer::Yes), 11522401);
        QCOMPARE(answerColour(Answer::No), 15770354);
        QCOMPARE(answerColour(Answer::Unanswered), 15263976);
        QVERIFY(yesOnlyMarks(QStringLiteral("10")));
        for (const char *text : {"", "1", "100", " 10", "10 "})
            QVERIFY(!yesOnlyMarks(QLatin1String(text)));
    }

    void picker_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        for (const PickerText &p : pickerTexts)
            QTest::addRow("row %d", p.row) << p.row << QString::fromUtf8(p.yes) << QString::fromUtf8(p.no);
    }
    void picker()
    {
        QFETCH(int, row);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        static const QRegularExpression toRow(QStringLiteral(R"(row (\d+))"));
        static const QRegularExpression toGroup(QStringLiteral(R"(^open group (\d)$)"));
        const int keyDown = row % PickerRowCount + 1;
        {
            Questionnaire call;
            const Focus f = call.key(row, RowKey::Enter, QStringLiteral("10")); // no call-number rule here
            QCOMPARE(call.answer(row), Answer::Yes);
            if (const auto m = toGroup.match(yes); m.hasMatch()) {
                const int g = m.captured(1).toInt();
                QCOMPARE(call.openGroup(), g);
                QCOMPARE(call.groupNumberText(g), QString::number(g));
                QCOMPARE(f, rowFocus(questionAt(g, QLatin1String(groupTable()[g - 1].firstQuestion)).firstPlace));
                // The picker's answers stay while the group is worked, and F9 back keeps them.
                call.key(f.index, RowKey::Backspace, {});
                call.back();
                QCOMPARE(call.answer(row), Answer::Yes);
            } else {
                QCOMPARE(f, rowFocus(toRow.match(yes).captured(1).toInt()));
                QCOMPARE(call.openGroup(), 0);
            }
        }
        {
            Questionnaire call;
            const Focus f = call.key(row, RowKey::Backspace, {});
            QCOMPARE(call.answer(row), Answer::No);
            QCOMPARE(f, rowFocus(toRow.match(no).captured(1).toInt()));
            if (no.startsWith(QLatin1String("only marks")))
                QCOMPARE(f, rowFocus(keyDown));
            QCOMPARE(call.openGroup(), 0);
        }
        {
            Questionnaire call;
            call.key(row, RowKey::Backspace, {});
            const Focus f = call.key(row, RowKey::Escape, {});
            QCOMPARE(call.answer(row), Answer::Unanswered);
            QCOMPARE(f, rowFocus(row == 6 ? 5 : row));
            QCOMPARE(call.key(row, RowKey::Other, {}), rowFocus(keyDown));
        }
    }

    void groupPaths_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        for (const PathText &p : pathTexts)
            QTest::addRow("group %d question %s", p.group, p.question)
                << p.group << QString::fromLatin1(p.question) << QString::fromUtf8(p.yes) << QString::fromUtf8(p.no);
    }
    void groupPaths()
    {
        QFETCH(int, group);
        QFETCH(QString, question);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        const QuestionDef &q = questionAt(group, question);
        // YES on the top row (a row above the last where the question has more than one).
        {
            Questionnaire call = callAt(group, question);
            const Focus f = call.key(q.firstPlace, RowKey::Enter, {});
            checkPath(call, f, group, yes);
        }
        // YES on the last row, whatever the call-number box holds.
        {
            Questionnaire call = callAt(group, question);
            const Focus f = call.key(q.lastPlace, RowKey::Enter, QStringLiteral("10"));
            checkPath(call, f, group, yes);
        }
        // N0 on the last row.
        {
            Questionnaire call = callAt(group, question);
            const Focus f = call.key(q.lastPlace, RowKey::Backspace, QStringLiteral("10"));
            checkPath(call, f, group, no);
        }
        // N0 on a row above the last only marks it.
        if (q.firstPlace < q.lastPlace) {
            Questionnaire call = callAt(group, question);
            QCOMPARE(call.key(q.firstPlace, RowKey::Backspace, {}), rowFocus(q.firstPlace + 1));
            QCOMPARE(call.currentQuestion(group), questionIndex(group, question));
            QCOMPARE(call.resultOnShow(), -1);
        }
    }

    void leavingAGroupResetsItsAnswers()
    {
        // Group 4, question 7: YES to group 6, N0 to group 5, group 4's answers gone.
        for (const auto &[key, target] : {std::pair{RowKey::Enter, 6}, std::pair{RowKey::Backspace, 5}}) {
            Questionnaire call;
            call.key(10, RowKey::Enter, {}); // the picker opens group 4
            QCOMPARE(call.openGroup(), 4);
            call.key(placeOfLabel("Edit404"), RowKey::Backspace, {});
            const Focus f = call.key(placeOfLabel("Edit422"), RowKey::Enter, {});
            QCOMPARE(f, rowFocus(placeOfLabel("Edit456")));
            const Focus out = call.key(placeOfLabel("Edit456"), key, {});
            QCOMPARE(call.openGroup(), target);
            QCOMPARE(call.groupNumberText(4), QString());
            QCOMPARE(call.groupNumberText(target), QString::number(target));
            QCOMPARE(out, rowFocus(questionAt(target, QStringLiteral("1")).firstPlace));
            for (const char *label : {"Edit404", "Edit422", "Edit456"})
                QCOMPARE(call.answer(placeOfLabel(label)), Answer::Unanswered);
            QCOMPARE(call.answer(10), Answer::Yes);
        }
        // Group 1 question 1 to group 2 question 2, and group 2 question 1 back to group 1 question 2.
        Questionnaire call;
        call.openGroup(1);
        call.key(placeOfLabel("Edit10"), RowKey::Enter, {});
        QCOMPARE(call.openGroup(), 2);
        QCOMPARE(call.answer(placeOfLabel("Edit10")), Answer::Unanswered);
        QCOMPARE(call.currentQuestion(2), questionIndex(2, QStringLiteral("2")));
        call.enterQuestion(questionIndex(2, QStringLiteral("1")));
        for (const char *label : {"Edit124", "Edit127", "Edit130", "Edit133", "Edit136", "Edit139"})
            call.key(placeOfLabel(label), RowKey::Backspace, {});
        QCOMPARE(call.openGroup(), 2);
        const Focus f = call.key(placeOfLabel("Edit142"), RowKey::Backspace, {});
        QCOMPARE(call.openGroup(), 1);
        QCOMPARE(f, rowFocus(placeOfLabel("Edit31")));
        for (const RowDef &r : rowTable())
            if (r.group == 2)
                QCOMPARE(call.answer(r.place), Answer::Unanswered);
    }

    void groupsButtonsAndBack()
    {
        Questionnaire call;
        for (int g = 1; g <= GroupCount; ++g)
            QVERIFY(call.groupButtonEnabled(g));
        QCOMPARE(call.openGroup(3), rowFocus(placeOfLabel("Edit159")));
        QVERIFY(call.backShown());
        for (int g = 1; g <= GroupCount; ++g)
            QCOMPARE(call.groupButtonEnabled(g), g == 3);
        // A group key while another group is open does nothing.
        QCOMPARE(call.openGroup(5), Focus{});
        QCOMPARE(call.openGroup(), 3);
        QCOMPARE(call.groupNumberText(5), QString());
        call.key(placeOfLabel("Edit159"), RowKey::Backspace, {});
        call.back();
        QCOMPARE(call.openGroup(), 0);
        QVERIFY(!call.backShown());
        QCOMPARE(call.groupNumberText(3), QString());
        QCOMPARE(call.answer(placeOfLabel("Edit159")), Answer::Unanswered);
        for (int g = 1; g <= GroupCount; ++g)
            QVERIFY(call.groupButtonEnabled(g));
    }

    void resultsBackAndFinish()
    {
        Questionnaire call;
        call.key(9, RowKey::Enter, {}); // picker row 9 opens group 1
        call.key(placeOfLabel("Edit10"), RowKey::Backspace, {});
        call.enterQuestion(questionIndex(1, QStringLiteral("2")));
        QCOMPARE(call.key(placeOfLabel("Edit31"), RowKey::Enter, {}), finishFocus("Panel13"));
        // F9 back keeps the result on show; the group is closed under it.
        call.back();
        QCOMPARE(call.resultOnShow(), resultIndex(QStringLiteral("Panel13")));
        QCOMPARE(call.openGroup(), 0);
        // A later path shows its own result, and only that one.
        call.openGroup(4);
        call.enterQuestion(questionIndex(4, QStringLiteral("4")));
        QCOMPARE(call.key(placeOfLabel("Edit443"), RowKey::Backspace, {}), finishFocus("Panel26"));
        QCOMPARE(call.resultOnShow(), resultIndex(QStringLiteral("Panel26")));
        // A back button hides its own panel only.
        call.leaveResult(resultIndex(QStringLiteral("Panel13")));
        QCOMPARE(call.resultOnShow(), resultIndex(QStringLiteral("Panel26")));
        int saved = 0;
        QCOMPARE(call.finish(call.resultOnShow(), [&] { ++saved; }), Focus{Focus::PersonnelNumber});
        QCOMPARE(saved, 1);
        QCOMPARE(call.resultOnShow(), -1);
        QCOMPARE(call.openGroup(), 0);
        QCOMPARE(call.answer(9), Answer::Unanswered);
        QCOMPARE(call.answer(placeOfLabel("Edit443")), Answer::Unanswered);
    }

    void finishNeedsThePatient_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<int>("missing");
        QTest::newRow("all") << "a" << "b" << "c" << int(MissingPatientField::None);
        QTest::newRow("no first name") << "" << "" << "" << int(MissingPatientField::FirstName);
        QTest::newRow("no last name") << "a" << "" << "" << int(MissingPatientField::LastName);
        QTest::newRow("no sex") << "a" << "b" << "" << int(MissingPatientField::Sex);
    }
    void finishNeedsThePatient()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, sex);
        QFETCH(int, missing);
        QCOMPARE(int(missingForFinish(first, last, sex)), missing);
    }
};

TARVAN_TEST(TriageQuestionnaireTest)
#include "triage_questionnaire_test.moc"
