// A word-wrapped label of fixed width in a page's layout: it gets the
// height of all its lines, in the font it has when it is laid out, and
// again after its font changes.

#include "TestSupport.h"
#include "ui/widgets/WrappedLabel.h"

#include <QVBoxLayout>

namespace {

const QString kText = QStringLiteral(
    "Is your keyboard plugged in but not listed? Linux lets only the administrator open it until a udev rule "
    "allows it: install the rules file as the README describes, then plug the keyboard in again.");

// A page as the device page has it: a fixed width for the label, the rest
// of the height to a stretch.
struct Page
{
    QWidget window;
    QLabel *label = nullptr;

    explicit Page(QLabel *made)
        : label(made)
    {
        auto *layout = new QVBoxLayout(&window);
        label->setParent(&window);
        label->setWordWrap(true);
        label->setText(kText);
        label->setFixedWidth(300);
        layout->addWidget(label, 0, Qt::AlignHCenter);
        layout->addStretch(1);
        window.resize(400, 900);
    }
};

// What the label's own text needs at the label's width.
bool allLinesFit(const QLabel &label)
{
    QLabel measure;
    measure.setWordWrap(true);
    measure.setFont(label.font());
    measure.setText(label.text());
    return label.height() >= measure.heightForWidth(label.width());
}

} // namespace

class TestWrappedLabel : public QObject
{
    Q_OBJECT

private slots:
    void getsTheHeightOfAllItsLines_data()
    {
        QTest::addColumn<bool>("wrapped"); // false: a plain QLabel, to show the fault
        QTest::newRow("plain label") << false;
        QTest::newRow("wrapped label") << true;
    }

    void getsTheHeightOfAllItsLines()
    {
        QFETCH(bool, wrapped);
        Page page(wrapped ? new WrappedLabel : new QLabel);
        page.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.window));
        QCOMPARE(allLinesFit(*page.label), wrapped);
        if (!wrapped)
            return;

        // The theme's font comes after the text: the lines are measured again.
        QFont bigger = page.label->font();
        bigger.setPixelSize(3 * QFontInfo(bigger).pixelSize() / 2);
        const int before = page.label->height();
        page.label->setFont(bigger);
        QTRY_VERIFY(page.label->height() > before && allLinesFit(*page.label));
    }
};

TAVRIN_TEST_MAIN(TestWrappedLabel)
#include "tst_wrappedlabel.moc"
