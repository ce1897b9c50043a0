// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question a window asks before it drops lines a person typed and has not saved.
#include "journey_support.h"

#include <QString>

namespace tarvan::test {

// Presses `key`, which must bring the question; checks that it comes in front on X with the
// keyboard on its "keep" button, then answers it by keys: Enter (its default, which keeps the
// lines) or, with `drop`, Tab to "yes" and Space. With `kept`, that window must be X's
// active window again afterwards. Pictures the question as <step>-question and the end as
// <step>. The question must hold `says` (that the work is unsaved, by default). False, with
// the journey failed, when a step fails.
bool answerUnsavedLinesQuestion(ProgramRun &run, QWidget *kept, Qt::Key key, bool drop, const QString &step,
                                const QString &says = QStringLiteral(u"ثبت نشده"));

} // namespace tarvan::test
