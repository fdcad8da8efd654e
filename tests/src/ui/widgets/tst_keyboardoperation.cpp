// The keyboard operation every window shares: the order Tab visits the
// controls in (reading order, mirrored right to left, whatever order they
// were made in), a row of buttons and a picture of keys, Return on a
// focused button, and dialogs without a hidden default button.

#include "TestSupport.h"

#include "DDataManager.h"
#include "ui/widgets/keyboardOperation.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

QPushButton *button(const char *name, QWidget *parent)
{
    auto *b = new QPushButton(QLatin1String(name), parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QStringList names(const QList<QWidget *> &widgets)
{
    QStringList out;
    for (const QWidget *w : widgets)
        out << w->objectName();
    return out;
}

// A window laid out as a page of the program: a column on the left (made
// last), a title row on top (made in between) and a body on the right with
// two rows of buttons (made first, bottom row before top row).
std::unique_ptr<QWidget> pageWindow()
{
    auto window = std::make_unique<QWidget>();
    auto *grid = new QGridLayout(window.get());
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("body"));
    auto *bodyLayout = new QVBoxLayout(body);
    auto *lower = new QHBoxLayout;
    lower->addWidget(button("download", body));
    auto *upper = new QHBoxLayout;
    upper->addWidget(button("remap", body));
    upper->addWidget(button("macro", body));
    bodyLayout->addLayout(upper);
    bodyLayout->addLayout(lower);
    auto *title = new QWidget;
    auto *titleLayout = new QHBoxLayout(title);
    titleLayout->addWidget(button("settings", title));
    titleLayout->addWidget(button("close", title));
    auto *column = new QWidget;
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->addWidget(button("keys", column));
    columnLayout->addWidget(button("lighting", column));
    grid->addWidget(title, 0, 0, 1, 2);
    grid->addWidget(column, 1, 0);
    grid->addWidget(body, 1, 1);
    window->resize(600, 400);
    return window;
}

} // namespace

class TestKeyboardOperation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The ring's colour comes from the theme of the data manager; its
        // daily log must not take the test's messages.
        const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
        qInstallMessageHandler(testHandler);
        DDataManager::instance();
        qInstallMessageHandler(testHandler);
        keyboardOperation::install();
    }

    void readingOrder_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("left to right") << false
                                       << QStringList{"settings", "close", "keys", "lighting", "remap", "macro",
                                                      "download"};
        // Mirrored: the title's right end, then the column (now on the
        // right), then the body's rows from the right.
        QTest::newRow("right to left") << true
                                       << QStringList{"settings", "close", "keys", "lighting", "remap", "macro",
                                                      "download"};
    }

    // The order follows the screen, not the order the widgets were made in;
    // right to left it follows the mirrored screen.
    void readingOrder()
    {
        QFETCH(bool, rightToLeft);
        QFETCH(QStringList, expected);
        auto window = pageWindow();
        window->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QList<QWidget *> order = keyboardOperation::tabOrder(window.get());
        QCOMPARE(names(order), expected);
        // Mirrored, the first control is the rightmost of the title row.
        const QWidget *first = order.first();
        const QWidget *second = order.at(1);
        const bool firstRightOfSecond = first->mapTo(window.get(), QPoint()).x() > second->mapTo(window.get(), QPoint()).x();
        QCOMPARE(firstRightOfSecond, rightToLeft);
    }

    // Tab and Shift+Tab, as the keys arrive at the window, go that way
    // round; the end leads back to the start.
    void tabKeysFollowTheOrder()
    {
        auto window = pageWindow();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        const QList<QWidget *> order = keyboardOperation::tabOrder(window.get());
        order.first()->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < order.size() + 1; ++i) {
            QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, names(order) << order.first()->objectName());
        QTest::keyClick(window->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), order.last());
    }

    // Every button of a row (checkable, one exclusive group) is a stop,
    // although Qt leaves only the checked one to Tab; the arrows move the
    // focus along the row without choosing, Space chooses.
    void buttonRowsAndRadioButtons()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *rowHost = new QWidget;
        auto *row = new QHBoxLayout(rowHost);
        auto *group = new QButtonGroup(&window);
        for (const char *name : {"default", "remap", "macro"}) {
            QPushButton *b = button(name, rowHost);
            b->setCheckable(true);
            group->addButton(b);
            row->addWidget(b);
        }
        group->buttons().first()->setChecked(true);
        auto *radios = new QWidget;
        auto *radioRow = new QHBoxLayout(radios);
        for (const char *name : {"off", "xbox", "classic"}) {
            auto *r = new QRadioButton(QLatin1String(name), radios);
            r->setObjectName(QLatin1String(name));
            radioRow->addWidget(r);
        }
        radios->findChild<QRadioButton *>(QStringLiteral("off"))->setChecked(true);
        layout->addWidget(rowHost);
        layout->addWidget(radios);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QStringList order = names(keyboardOperation::tabOrder(&window));
        QCOMPARE(order.mid(0, 3), (QStringList{"default", "remap", "macro"}));
        QVERIFY(order.contains(QStringLiteral("off")));

        // Arrows along the row: focus only; Space chooses.
        auto *remap = window.findChild<QPushButton *>(QStringLiteral("remap"));
        window.findChild<QPushButton *>(QStringLiteral("default"))->setFocus();
        QTest::keyClick(window.windowHandle(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), remap);
        QVERIFY(!remap->isChecked());
        QTest::keyClick(window.windowHandle(), Qt::Key_Space);
        QVERIFY(remap->isChecked());
    }

    // The keys of a picture are one stop: Tab enters at the key used last
    // (at first the first), the arrows go from key to key, and stop at the
    // picture's edge.
    void pictureOfKeysIsOneStop()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(button("before", &window));
        auto *picture = new QWidget;
        picture->setObjectName(QStringLiteral("picture"));
        auto *grid = new QGridLayout(picture);
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column) {
                auto *key = new QToolButton(picture);
                key->setObjectName(QStringLiteral("key%1%2").arg(row).arg(column));
                grid->addWidget(key, row, column);
            }
        }
        keyboardOperation::makeSingleTabStop(picture);
        layout->addWidget(picture);
        layout->addWidget(button("after", &window));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(names(keyboardOperation::tabOrder(&window)), (QStringList{"before", "key00", "after"}));

        window.findChild<QWidget *>(QStringLiteral("key00"))->setFocus();
        QTest::keyClick(window.windowHandle(), Qt::Key_Down);
        QTest::keyClick(window.windowHandle(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("key11"));
        QTest::keyClick(window.windowHandle(), Qt::Key_Down); // the bottom edge
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("key11"));
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("after"));
        QTest::keyClick(window.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("key11"));
    }

    // Labels made focusable in a single stop (the colour swatches) move with
    // the arrows as the keys of a picture do, in a grid mirrored right to
    // left too; outside a single stop a label keeps its arrows.
    void labelsOfASingleStop_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }

    void labelsOfASingleStop()
    {
        QFETCH(bool, rightToLeft);
        QWidget window;
        window.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(button("before", &window));
        auto *grid = new QWidget;
        auto *cells = new QGridLayout(grid);
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column) {
                auto *swatch = new QLabel(grid);
                swatch->setObjectName(QStringLiteral("swatch%1%2").arg(row).arg(column));
                swatch->setFixedSize(14, 14);
                swatch->setFocusPolicy(Qt::TabFocus);
                cells->addWidget(swatch, row, column);
            }
        }
        keyboardOperation::makeSingleTabStop(grid);
        layout->addWidget(grid);
        auto *loose = new QLabel(&window);
        loose->setObjectName(QStringLiteral("loose"));
        loose->setFocusPolicy(Qt::TabFocus);
        loose->setFixedSize(14, 14);
        layout->addWidget(loose);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(names(keyboardOperation::tabOrder(&window)), (QStringList{"before", "swatch00", "loose"}));

        const Qt::Key forward = rightToLeft ? Qt::Key_Left : Qt::Key_Right;
        window.findChild<QWidget *>(QStringLiteral("swatch00"))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.windowHandle(), forward);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("swatch01"));
        QTest::keyClick(window.windowHandle(), Qt::Key_Down);
        QTest::keyClick(window.windowHandle(), forward);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("swatch12"));
        QTest::keyClick(window.windowHandle(), forward); // the grid's edge
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("swatch12"));
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(loose));
        QTest::keyClick(window.windowHandle(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(loose));
        QTest::keyClick(window.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("swatch12"));
    }

    // Return presses the focused push or tool button outside a dialog, where
    // Qt leaves it alone; a held key presses once.
    void returnPressesTheFocusedButton()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *download = button("download", &window);
        auto *tool = new QToolButton(&window);
        tool->setObjectName(QStringLiteral("key"));
        layout->addWidget(download);
        layout->addWidget(tool);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy downloads(download, &QPushButton::clicked);
        QSignalSpy keys(tool, &QToolButton::clicked);
        download->setFocus();
        QTest::keyClick(window.windowHandle(), Qt::Key_Return);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(download, &repeat);
        tool->setFocus();
        QTest::keyClick(window.windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(downloads.count(), 1);
        QCOMPARE(keys.count(), 1);
    }

    // The ring: drawn over the focused control (a self-painted one too)
    // once a navigation key was pressed, gone after a mouse press, and not
    // drawn on a page that took the focus from a control it replaced.
    void ringOnTheFocusedControlOnly()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *stack = new QStackedWidget(&window);
        auto *first = new QWidget;
        auto *firstLayout = new QVBoxLayout(first);
        auto *apply = new QToolButton(first);
        apply->setText(QStringLiteral("Apply"));
        apply->setMinimumSize(80, 30);
        firstLayout->addWidget(apply);
        auto *second = new QLabel(QStringLiteral("Device not connected"));
        second->setMinimumSize(200, 60);
        stack->addWidget(first);
        stack->addWidget(second);
        layout->addWidget(stack);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        apply->setFocus();
        const QRgb ring = keyboardOperation::ringColor().rgb();
        auto ringOn = [ring](QWidget *w) {
            const QImage picture = w->grab().toImage();
            return picture.pixel(0, picture.height() / 2) == ring && picture.pixel(1, picture.height() / 2) == ring
                && picture.pixel(picture.width() / 2, 0) == ring;
        };
        // The last test's keys leave the ring on; a press of the mouse.
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QVERIFY(!ringOn(apply));
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), apply);
        QVERIFY(keyboardOperation::focusRingShown());
        QVERIFY(ringOn(apply));
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QVERIFY(!keyboardOperation::focusRingShown());
        QVERIFY(!ringOn(apply));
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        QVERIFY(ringOn(apply));
        stack->setCurrentIndex(1);
        QCOMPARE(QApplication::focusWidget(), second);
        QVERIFY(!ringOn(second));
    }

    // In the program's own dialogs no button is pressed by Return in a
    // field (Qt would make the first one, the close button, the default);
    // a message box keeps its default button.
    void dialogsHaveNoHiddenDefault()
    {
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *close = button("close", &dialog);
        auto *field = new QLineEdit(&dialog);
        layout->addWidget(close);
        layout->addWidget(field);
        QSignalSpy closed(close, &QPushButton::clicked);
        connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QVERIFY(!close->isDefault());
        QVERIFY(!close->autoDefault());
        field->setFocus();
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
        QCOMPARE(closed.count(), 0);
        QVERIFY(dialog.isVisible());
        // The focused button itself is pressed.
        close->setFocus();
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
        QCOMPARE(closed.count(), 1);

        QMessageBox box(QMessageBox::Question, QStringLiteral("Tip"), QStringLiteral("Restart?"),
                        QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(qobject_cast<QPushButton *>(box.button(QMessageBox::Yes))->isDefault());
        QVERIFY(qobject_cast<QPushButton *>(box.button(QMessageBox::No))->autoDefault());
    }
};

TAVRIN_TEST_MAIN(TestKeyboardOperation)
#include "tst_keyboardoperation.moc"
