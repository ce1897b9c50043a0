// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/delete_question.h"
#include "shell/messages.h"
#include "shell/windows/message_box.h"
#include "test_registry.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace delete_question_test {

// Once the question is on screen, `answer` acts on it as a person would.
bool answered(DeleteQuestion *question, const std::function<void(QMessageBox *)> &answer)
{
    QTimer::singleShot(0, [answer] {
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        answer(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
    });
    return question->ask();
}

class DeleteQuestionTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        tarvan::windows::installMessageBoxes();
        tarvan::windows::setMessageBoxesOnInvisiblePlatforms(true);
    }
    void cleanupTestCase()
    {
        tarvan::windows::setMessageBoxesOnInvisiblePlatforms(false);
        tarvan::Messages::setHandler([](const tarvan::Messages::Request &r) { return !r.isQuestion; });
    }

    // Enter and Esc answer "خير"; only "بله" deletes.
    void noIsTheDefault()
    {
        for (DeleteQuestion *question : {static_cast<DeleteQuestion *>(Form11()), static_cast<DeleteQuestion *>(Form20())}) {
            QVERIFY(!answered(question, [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); }));
            QVERIFY(!answered(question, [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); }));
            QVERIFY(answered(question, [](QMessageBox *box) {
                for (QAbstractButton *b : box->buttons())
                    if (b->text() == QString::fromUtf8("بله"))
                        b->click();
            }));
        }
    }
};

TARVAN_TEST(DeleteQuestionTest)

} // namespace delete_question_test
} // namespace

#include "delete_question_test.moc"
