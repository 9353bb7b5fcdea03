// The menu that carries a form: clicks reach the hosted widgets and leave
// the menu open, typed keys reach a hosted field, Tab moves through the
// form, Escape closes the menu.
#include "custommenu.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <QtTest>

namespace {

// The bound of every wait for a window: generous, for a busy machine and
// the sanitizer build.
const int kWait = 30000;

struct Form
{
    QWidget *widget = nullptr;
    QLabel *label = nullptr;
    QPushButton *button = nullptr;
    QLineEdit *field = nullptr;
};

Form addForm(QMenu &menu)
{
    Form form;
    form.widget = new QWidget;
    auto *layout = new QVBoxLayout(form.widget);
    form.label = new QLabel(QStringLiteral("Generated password"));
    form.button = new QPushButton(QStringLiteral("Refresh"));
    form.field = new QLineEdit;
    layout->addWidget(form.label);
    layout->addWidget(form.button);
    layout->addWidget(form.field);
    auto *action = new QWidgetAction(&menu);
    action->setDefaultWidget(form.widget);
    menu.addAction(action);
    return form;
}

void popUp(QMenu &menu)
{
    menu.popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&menu, kWait));
}

} // namespace

class TestCustomMenu : public QObject
{
    Q_OBJECT

private slots:
    void clicksReachTheForm_data();
    void clicksReachTheForm();
    void keysReachAHostedField();
    void tabMovesThroughTheForm();
};

void TestCustomMenu::clicksReachTheForm_data()
{
    QTest::addColumn<bool>("custom");
    QTest::newRow("custom menu") << true;
    // The plain menu shows what the custom one prevents.
    QTest::newRow("plain menu") << false;
}

void TestCustomMenu::clicksReachTheForm()
{
    QFETCH(bool, custom);
    std::unique_ptr<QMenu> menu(custom ? new CustomMenu : new QMenu);
    const Form form = addForm(*menu);
    QSignalSpy triggered(menu.get(), &QMenu::triggered);
    popUp(*menu);
    QSignalSpy clicked(form.button, &QPushButton::clicked);
    QTest::mouseClick(form.button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(menu->isVisible());
    // A click on a part of the form that takes no clicks itself reaches the
    // menu: the custom menu stays open, a plain one triggers and closes.
    QTest::mouseClick(form.label, Qt::LeftButton);
    QCOMPARE(menu->isVisible(), custom);
    QCOMPARE(triggered.count(), custom ? 0 : 1);
}

void TestCustomMenu::keysReachAHostedField()
{
    CustomMenu menu;
    const Form form = addForm(menu);
    popUp(menu);
    QTest::mouseClick(form.field, Qt::LeftButton);
    form.field->setFocus();
    QTest::keyClicks(form.field, QStringLiteral("abc"));
    QCOMPARE(form.field->text(), QStringLiteral("abc"));
    QVERIFY(menu.isVisible());
    QTest::keyClick(&menu, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!menu.isVisible(), kWait);
}

void TestCustomMenu::tabMovesThroughTheForm()
{
    CustomMenu menu;
    const Form form = addForm(menu);
    popUp(menu);
    form.button->setFocusPolicy(Qt::StrongFocus);
    form.field->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), form.field, kWait);
    QTest::keyClick(form.field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.button);
    QTest::keyClick(form.button, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.field);
    QTest::keyClick(form.field, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), form.button);
    QVERIFY(menu.isVisible());
}

QTEST_MAIN(TestCustomMenu)
#include "tst_custommenu.moc"
