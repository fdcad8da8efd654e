// The forms' page stack: a page given to it before its window is shown is
// measured only when the window is, with the fonts set meanwhile, and laid
// out as a plain stack lays it out.

#include "TestSupport.h"
#include "ui/widgets/PageStack.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// A label that counts how often its size is asked for.
class CountingLabel : public QLabel
{
public:
    using QLabel::QLabel;
    QSize sizeHint() const override
    {
        ++asked;
        return QLabel::sizeHint();
    }
    mutable int asked = 0;
};

struct Form
{
    QWidget window;
    QStackedWidget *stack = nullptr;
    QWidget *pages[2] = {};
    CountingLabel *labels[2] = {};
};

// A window with a stack of two pages of one label each, built as a form's
// generated code builds it: through the stack's own type.
template <typename Stack> void build(Form &form)
{
    auto *outer = new QVBoxLayout(&form.window);
    auto *stack = new Stack(&form.window);
    outer->addWidget(stack);
    for (int i = 0; i < 2; ++i) {
        form.pages[i] = new QWidget;
        auto *inner = new QVBoxLayout(form.pages[i]);
        form.labels[i] = new CountingLabel(QStringLiteral("Page %1").arg(i + 1), form.pages[i]);
        inner->addWidget(form.labels[i]);
        stack->addWidget(form.pages[i]);
    }
    stack->setCurrentIndex(1);
    form.stack = stack;
}

} // namespace

class TestPageStack : public QObject
{
    Q_OBJECT

private slots:
    void pagesAreMeasuredWhenTheWindowIsShown();
    void laidOutAsAPlainStackLaysThemOut();
    void aShownWindowsPagesAreLaidOutAtOnce();
};

void TestPageStack::pagesAreMeasuredWhenTheWindowIsShown()
{
    // A plain stack measures the pages it shows while the window is hidden.
    Form plain;
    build<QStackedWidget>(plain);
    QVERIFY(plain.labels[0]->asked + plain.labels[1]->asked > 0);

    Form form;
    build<PageStack>(form);
    QCOMPARE(form.labels[0]->asked, 0);
    QCOMPARE(form.labels[1]->asked, 0);
    // The font set before the show is the one the page is measured in.
    QFont big = form.window.font();
    big.setPixelSize(40);
    form.window.setFont(big);
    form.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.window));
    QVERIFY(form.labels[1]->asked > 0);
    QVERIFY(form.labels[1]->height() >= QFontMetrics(big).height());
}

void TestPageStack::laidOutAsAPlainStackLaysThemOut()
{
    Form plain;
    build<QStackedWidget>(plain);
    Form form;
    build<PageStack>(form);
    for (Form *f : {&plain, &form}) {
        f->window.resize(300, 200);
        f->window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f->window));
    }
    QCOMPARE(form.stack->currentIndex(), 1);
    QVERIFY(form.pages[1]->isVisible());
    QVERIFY(!form.pages[0]->isVisible());
    QCOMPARE(form.stack->geometry(), plain.stack->geometry());
    QCOMPARE(form.labels[1]->geometry(), plain.labels[1]->geometry());
    // The page shown later is laid out as the plain stack's is.
    form.stack->setCurrentIndex(0);
    plain.stack->setCurrentIndex(0);
    QCOMPARE(form.labels[0]->geometry(), plain.labels[0]->geometry());
    QVERIFY(!form.labels[0]->geometry().isEmpty());
}

void TestPageStack::aShownWindowsPagesAreLaidOutAtOnce()
{
    QWidget window;
    auto *outer = new QVBoxLayout(&window);
    auto *stack = new PageStack(&window);
    outer->addWidget(stack);
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *page = new QWidget;
    auto *inner = new QVBoxLayout(page);
    auto *label = new CountingLabel(QStringLiteral("Later"), page);
    inner->addWidget(label);
    stack->addWidget(page);
    QVERIFY(page->isVisible());
    QVERIFY(label->asked > 0);
    QTRY_VERIFY(!label->geometry().isEmpty());
}

TAVRIN_TEST_MAIN(TestPageStack)
#include "tst_pagestack.moc"
