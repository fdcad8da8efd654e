/*
 * Lets the user pick one trigger point with a slider and writes it into an advanced-key record.
 * setSeniorKeyInfo loads the record, each slider change refreshes the value label, and a release
 * or a key step saves through AdvancedKeyStore and reports the outcome by signal. m_info is the
 * record last loaded or successfully stored, never a pending value. Every way of closing ends in
 * closeEvent, which announces it once.
 */
#include "ui/mainwidget/SeniorKeysPage/DStrokeConfigView.h"

#include "DDataManager.h"
#include "ui/mainwidget/SeniorKeysPage/advancedKeyStyles.h"
#include "advancedKeys/advancedKeyStore.h"
#include "advancedKeys/seniorKeyRecord.h"
#include "ui/mainwidget/devicePage/FormBuilding.h"
#include "ui/widgets/MySlider.h"
#include "ui/widgets/titleBarNames.h"
#include "ui/widgets/appLook.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>

using namespace formBuilding;

// Keeps the store path for later; the store is opened only when a value is saved. Call
// setSeniorKeyInfo before the slider can be used, or a save would start from the zeroed record.
DStrokeConfigView::DStrokeConfigView(const QString &storePath, QWidget *parent)
    : QWidget(parent)
    , m_storePath(storePath)
{
    // Zeroing by bytes is valid only while seniorKeyInfoStu has plain data members; adding one
    // with a constructor, such as a QString, would break it.
    std::memset(&m_info, 0, sizeof(m_info));
    // Comes before everything below, which uses the widgets it creates.
    buildForm();
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // Closing also deletes the view, so whoever keeps a pointer to it must drop it by then.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(500, 150);
    m_label->setText(QObject::tr("Trigger points for DKS actions"));
    titleBarNames::apply(this, m_label, m_close);
    m_slider->setAccessibleName(m_label->text());
    // Slider units are tenths of a millimetre, so the range 1 to 30 covers 0.1 to 3.0 mm and 15
    // means 1.5 mm.
    m_slider->setMaximum(30);
    m_slider->setMinimum(1);
    m_slider->setValue(1);
    // Connected after the range and starting value are set, so setting them up does not run the
    // handlers.
    connect(m_slider, &QSlider::valueChanged, this, &DStrokeConfigView::onSliderStrokeViewValue);
    connect(m_slider, &QSlider::sliderReleased, this, &DStrokeConfigView::onSliderStrokeViewReleased);
    // A step of the keys is stored once the slider has taken it; the
    // mouse's value when the handle is let go (a press on the groove
    // changes nothing).
    connect(m_slider, &QAbstractSlider::actionTriggered, this, [this](int action) {
        // Qt emits actionTriggered before value() takes the new position. The queued call runs
        // afterwards and so reads the value the step led to; a direct call would store the
        // previous one.
        if (action != QAbstractSlider::SliderMove && QGuiApplication::mouseButtons() == Qt::NoButton)
            QMetaObject::invokeMethod(this, &DStrokeConfigView::onSliderStrokeViewReleased, Qt::QueuedConnection);
    });
    // The keys work the slider from the start.
    m_slider->setFocus();
    m_value->setText(QStringLiteral("1.0mm"));
    applyTheme();
}

DStrokeConfigView::~DStrokeConfigView() = default;

void DStrokeConfigView::buildForm()
{
    setObjectName(QStringLiteral("DStrokeConfigView"));
    setWindowTitle(QStringLiteral("DStrokeConfigView"));
    auto *outer = box<QVBoxLayout>(this, "verticalLayout", 0, 0, 0, 0, 0);
    m_bg = styled(this, "frame_Bg666");
    outer->addWidget(m_bg);
    auto *bgLayout = box<QVBoxLayout>(m_bg, "verticalLayout_2", 0, 0, 0, 0, 0);

    m_title = styled(m_bg, "frame_Title");
    m_title->setFixedHeight(30);
    auto *titleLayout = box<QHBoxLayout>(m_title, "horizontalLayout", 6, 35, 3, 12, 3);
    titleLayout->addStretch();
    titleLayout->addStretch();
    m_close = make<QPushButton>(m_title, "pushButton_Close");
    m_close->setFixedSize(20, 20);
    m_close->setStyleSheet(QStringLiteral(
        "QPushButton{border-image: url(:/images/mainpage/closeWindowDef.png);}"
        "QPushButton:hover, QPushButton:pressed{border-image: url(:/images/mainpage/closeWindowSel.png);}"));
    titleLayout->addWidget(m_close);
    bgLayout->addWidget(m_title);

    QFrame *body = styled(m_bg, "frame_2");
    auto *bodyLayout = box<QVBoxLayout>(body, "verticalLayout_3", 0, kDefaultMargin, 0, kDefaultMargin, kDefaultMargin);
    QFrame *textRow = styled(body, "frame");
    auto *textLayout = box<QHBoxLayout>(textRow, "horizontalLayout_3", 6, kDefaultMargin, 0, kDefaultMargin, 0);
    m_label = make<QLabel>(textRow, "label");
    m_label->setWordWrap(true);
    textLayout->addWidget(m_label);
    bodyLayout->addWidget(textRow);
    QFrame *sliderRow = styled(body, "frame_3");
    auto *sliderLayout = box<QHBoxLayout>(sliderRow, "horizontalLayout_2", 6, kDefaultMargin, 3, 3, 3);
    m_slider = make<MySlider>(sliderRow, "horizontalSlider_StrokeView");
    m_slider->setOrientation(Qt::Horizontal);
    sliderLayout->addWidget(m_slider);
    m_value = make<QLabel>(sliderRow, "label_StrokeView");
    // The fixed width keeps the slider from changing length as the text changes.
    m_value->setFixedWidth(55);
    sliderLayout->addWidget(m_value);
    bodyLayout->addWidget(sliderRow);
    bgLayout->addWidget(body);

    // This is the slot's one connection. Its name also fits Qt's connect-by-name pattern, so
    // adding connectSlotsByName would make it run twice per click.
    connect(m_close, &QPushButton::clicked, this, &DStrokeConfigView::on_pushButton_Close_clicked);
}

// Reads the colours at the moment of the call, so a later theme change shows only if it is called
// again.
void DStrokeConfigView::applyTheme()
{
    const themeColorInfo t = AppLook::colors();
    setStyleSheet(QStringLiteral("\tQLabel{ color: rgb(%1); }\t").arg(t.TextDefaultColor));
    m_title->setStyleSheet(advancedKeyStyles::titleStrip(t));
    m_bg->setStyleSheet(advancedKeyStyles::background(t, "frame_Bg666"));
    m_slider->setStyleSheet(advancedKeyStyles::slider(t));
    QFont font = AppLook::font(AppLook::NormalFont);
    font.setPointSize(12);
    m_label->setFont(font);
    m_value->setFont(font);
}

// Loads a record without storing anything. With the slider's signals blocked, the label does not
// follow by itself and is set by hand.
void DStrokeConfigView::setSeniorKeyInfo(seniorKeyInfoStu info)
{
    m_info = info;
    const QSignalBlocker block(m_slider);
    m_slider->setValue(m_info.values[seniorKey::kStroke1]);
    m_value->setText(seniorKey::strokeText(m_info.values[seniorKey::kStroke1]));
}

// Only refreshes the label; during a drag nothing is written until the release.
void DStrokeConfigView::onSliderStrokeViewValue(int value)
{
    m_value->setText(seniorKey::strokeText(value));
}

// Works on a copy and adopts it only when the store reports success. With the slider at 12, both
// kStroke1 and kStroke4 become 12 and the other values stay as loaded. After a failure m_info
// still holds the former record.
void DStrokeConfigView::onSliderStrokeViewReleased()
{
    const int v = m_slider->value();
    seniorKeyInfoStu changed = m_info;
    changed.values[seniorKey::kStroke1] = v;
    changed.values[seniorKey::kStroke4] = v;
    AdvancedKeyStore store(QFile::encodeName(m_storePath));
    if (store.save(changed) == AdvancedKeyStore::Outcome::Done) {
        // Updated before the signal, so a directly connected slot that calls seniorKeyInfo() gets
        // the stored record.
        m_info = changed;
        emit sigTheDKSStrokeStuChanged();
    } else {
        // The editor tells the user and shows what the store holds.
        emit sigTheDKSStrokeStuChangeFailed();
    }
}

// The value is taken while the slider moves and when it is released.
void DStrokeConfigView::on_pushButton_Close_clicked()
{
    close();
}

// The slider has the focus but leaves Escape unhandled, so Qt passes the key up to this widget.
// Escape with a modifier goes to the base class.
void DStrokeConfigView::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the pop-up, as it closes a dialog; what was set is
    // stored already.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DStrokeConfigView::closeEvent(QCloseEvent *event)
{
    // However the pop-up closes, the editor lifts its dimming layer.
    if (!m_closeSent) {
        // Set before the signal, so a slot that closes the view again does not cause a second one.
        m_closeSent = true;
        emit sigTheStrokeConfigViewClose();
    }
    event->accept();
}
