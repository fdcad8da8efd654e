/*
 * Keeps a millimetre text and a position in step, leaving the check of each text to the line edit.
 * setPosNum and the buttons change the edit's text; a text the edit accepts comes back through
 * onBackLineditData, which emits sigPosNumBack. All of this runs inside the setText call, so
 * members that a listener may read have to be set before it. The buttons do nothing until
 * setPosNumRange has given a usable factor and divisor.
 */
#include "ui/mainwidget/devicePage/LineEditCustom/DTriggerSettingCustomControl.h"

#include "ui/mainwidget/devicePage/LineEditCustom/MyLineEdit.h"
#include "deviceBase/TriggerUnits.h"
#include "ui/widgets/appLook.h"

#include <QDoubleValidator>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

DTriggerSettingCustomControl::DTriggerSettingCustomControl(QWidget *parent)
    : QWidget(parent)
{
    setContentsMargins(0, 0, 0, 0);
    m_bgFrame = new QFrame(this);
    // updateThemeStyle selects this frame and the centre one by object name, so the names have to
    // match its style sheets.
    m_bgFrame->setObjectName(QStringLiteral("bgFrame"));
    auto *outer = new QHBoxLayout(m_bgFrame);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    m_minus = new QPushButton(m_bgFrame);
    m_minus->setObjectName(QStringLiteral("letBut"));
    m_plus = new QPushButton(m_bgFrame);
    m_plus->setObjectName(QStringLiteral("rightBut"));
    for (QPushButton *button : {m_minus, m_plus}) {
        button->setFixedSize(25, 25);
        button->setIconSize(QSize(14, 14));
    }
    m_minus->setIcon(QIcon(QStringLiteral(":/images/publicIco/lessenSel.png")));
    m_plus->setIcon(QIcon(QStringLiteral(":/images/publicIco/plusSel.png")));

    m_bgFrameCent = new QFrame(m_bgFrame);
    m_bgFrameCent->setObjectName(QStringLiteral("bgFrameCent"));
    m_bgFrameCent->setMinimumHeight(24);
    auto *centre = new QHBoxLayout(m_bgFrameCent);
    centre->setSpacing(0);
    centre->setContentsMargins(2, 0, 2, 0);
    m_edit = new MyLineEdit(m_bgFrameCent);
    m_edit->setObjectName(QStringLiteral("LineEdit"));
    m_edit->setFixedWidth(45);
    m_edit->setMaximumHeight(25);
    m_edit->setAlignment(Qt::AlignCenter);
    // Lets eventFilter see the field lose the focus.
    m_edit->installEventFilter(this);
    m_unitLabel = new QLabel(QStringLiteral("mm"), m_bgFrameCent);
    m_unitLabel->setObjectName(QStringLiteral("UnitLabel"));
    m_unitLabel->setMinimumWidth(27);
    m_unitLabel->setMaximumHeight(25);
    m_unitLabel->setAlignment(Qt::AlignCenter);
    centre->addStretch();
    centre->addWidget(m_edit);
    centre->addWidget(m_unitLabel);
    centre->addStretch();

    outer->addWidget(m_minus);
    outer->addWidget(m_bgFrameCent);
    outer->addWidget(m_plus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_bgFrame);

    connect(m_edit, &MyLineEdit::sigBackLineditData, this, &DTriggerSettingCustomControl::onBackLineditData);
    connect(m_minus, &QPushButton::clicked, this, &DTriggerSettingCustomControl::onButLeftClicked);
    connect(m_plus, &QPushButton::clicked, this, &DTriggerSettingCustomControl::onButRightClicked);
}

QString DTriggerSettingCustomControl::textOf(int position) const
{
    return triggerUnits::positionToText(position, m_factor, m_divisor, m_decimals);
}

void DTriggerSettingCustomControl::setPosNumRange(int maximum, int factor, int decimals, int divisor, int minimum)
{
    // Comes first because the validator and the placeholder read the edit's new bottom and top. A
    // maximum of 40 with factor 1, divisor 10 and one decimal gives 0.1 and 4.0, shown as
    // "0.1~4.0".
    m_edit->setPosNumRange(maximum, factor, decimals, divisor, minimum);
    // Values are typed with a dot whatever the desktop's language: the
    // conversions read the C locale too.
    auto *validator = new QDoubleValidator(m_edit->bottom(), m_edit->top(), decimals, m_edit);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(QLocale::c());
    // setValidator does not delete the validator it replaces. As children of the edit, the old
    // ones would pile up with each new range; the first time there may be none, and deleting null
    // does nothing.
    delete m_edit->validator();
    m_edit->setValidator(validator);
    m_edit->setPlaceholderText(QString::number(m_edit->bottom(), 'f', qMax(decimals, 0)) + QStringLiteral("~")
                               + QString::number(m_edit->top(), 'f', qMax(decimals, 0)));
    m_maximum = maximum;
    m_factor = factor;
    m_decimals = decimals;
    m_divisor = divisor;
    // The edit ignores the minimum, so it is enforced only in this class, by onBackLineditData and
    // the minus button.
    m_minimum = minimum;
}

void DTriggerSettingCustomControl::setZeroAllowed(bool allowed)
{
    m_zeroAllowed = allowed;
    // Needed in both places: the edit decides whether a typed zero counts, the minus button
    // whether it may step to zero.
    m_edit->setZeroAllowed(allowed);
}

void DTriggerSettingCustomControl::setPosNum(int position)
{
    // Stored before setText, which can report the value and so lead back into this method before
    // it returns. Nothing else writes m_position, so a typed or stepped value reaches getPosNum
    // only once it is passed in here.
    m_position = position;
    const QString text = textOf(position);
    m_lastText = text;
    // Skipping an equal text also keeps the cursor where it is while someone types, since setText
    // moves it to the end.
    if (m_edit->text() != text)
        m_edit->setText(text); // checked and reported through the edit
}

void DTriggerSettingCustomControl::onBackLineditData(QString text, int divisor, int factor)
{
    m_lastText = text;
    const int position = triggerUnits::textToPosition(text, divisor, factor);
    // The edit accepts anything from one step upwards, so a value can still lie under the minimum.
    // If the edit accepts the minimum's text, this slot runs again inside setText and moves
    // m_lastText to it as well.
    if (position < m_minimum) {
        m_edit->setText(textOf(m_minimum));
        emit sigPosNumBack(m_minimum);
        return;
    }
    emit sigPosNumBack(position);
}

void DTriggerSettingCustomControl::onButLeftClicked()
{
    if (!hasRange())
        return; // no keyboard range yet
    // Counts from the text in the field, not from m_position, which may be behind what was typed.
    const int position = triggerUnits::textToPosition(m_edit->text(), m_divisor, m_factor) - 1;
    if (position < m_minimum)
        return;
    // Reached only with a minimum of 0 or less; with a minimum of 1, a step down from 1 has
    // already returned above. Zero is reported here directly, before its text is set.
    if (position == 0) {
        if (!m_zeroAllowed)
            return;
        emit sigPosNumBack(0);
    }
    // Emits nothing itself: the changed text reports the new position through the edit. A position
    // below zero, possible with a negative minimum, leaves the text alone.
    if (position >= 0)
        m_edit->setText(textOf(position));
}

void DTriggerSettingCustomControl::onButRightClicked()
{
    if (!hasRange())
        return;
    const int position = triggerUnits::textToPosition(m_edit->text(), m_divisor, m_factor) + 1;
    // With a maximum of 40, a step up from 40 gives 41 and the field stays as it is.
    if (position == m_maximum + 1)
        return;
    m_edit->setText(textOf(position));
}

bool DTriggerSettingCustomControl::eventFilter(QObject *watched, QEvent *event)
{
    // m_lastText is the text last accepted or set by setPosNum, so half-typed input does not
    // survive. The restored text passes the edit's check again and may be reported again.
    if (watched == m_edit && event->type() == QEvent::FocusOut) {
        // Leaving the field puts back the last accepted value.
        const QString text = triggerUnits::focusOutText(m_lastText, m_edit->maxLength());
        if (m_edit->text() != text)
            m_edit->setText(text);
    }
    // The event is passed on, so the edit still does its own handling of the lost focus.
    return QWidget::eventFilter(watched, event);
}

void DTriggerSettingCustomControl::setValueName(const QString &name)
{
    // The buttons show only icons, so a screen reader depends on these names. They are stored as
    // finished strings, so a change of language needs another call.
    m_edit->setAccessibleName(name);
    //: The minus button of a trigger value box; %1 the value it lowers.
    m_minus->setAccessibleName(tr("Decrease %1").arg(name));
    //: The plus button of a trigger value box; %1 the value it raises.
    m_plus->setAccessibleName(tr("Increase %1").arg(name));
}

void DTriggerSettingCustomControl::updateThemeStyle()
{
    // The constructor applies no theme, so this has to be called once after creation and again
    // whenever the colours change.
    const themeColorInfo t = AppLook::colors();
    // The rule names its frame because a plain QFrame rule would also reach the centre frame and
    // the unit label, QLabel being a QFrame.
    m_bgFrame->setStyleSheet(QStringLiteral("QFrame#bgFrame{ background-color: rgb(%1); border: 0px; "
                                            "border-top: 0px solid rgb(%2); border-radius: 6px; }")
                                 .arg(t.DeviceRightBgColor, t.DeviceBorderColor));
    m_bgFrameCent->setStyleSheet(QStringLiteral("QFrame#bgFrameCent{ background-color: rgb(%1); border: 0px; "
                                                "border-top: 2px solid rgb(%2); border-bottom: 2px solid rgb(%2); "
                                                "border-radius: 0px; }")
                                     .arg(t.DeviceRightBgColor, t.DeviceBorderColor));
    // Shared by both buttons; %4 takes the corner rules, so that each is rounded on its outer side
    // only and sits flush against the centre.
    const QString button = QStringLiteral(
        "QPushButton{ background-color: rgb(%1); color: rgb(255,0,0); font: 75 25pt \"Microsoft YaHei\"; "
        "border: 2px solid rgb(%2); %4 }"
        "QPushButton:hover{ border: 2px solid rgb(%3); }");
    m_minus->setStyleSheet(button.arg(t.DeviceRightBgColor, t.DeviceBorderColor, t.TextCheckedColor,
                                      QStringLiteral("border-top-left-radius: 6px; border-bottom-left-radius: 6px;")));
    m_plus->setStyleSheet(button.arg(t.DeviceRightBgColor, t.DeviceBorderColor, t.TextCheckedColor,
                                     QStringLiteral("border-top-right-radius: 6px; border-bottom-right-radius: 6px;")));
    m_edit->setStyleSheet(QStringLiteral("QLineEdit{ color: rgb(%1); background-color: rgba(32,32,232,0); border: 0px; }")
                              .arg(t.TextCheckedColor));
    m_unitLabel->setStyleSheet(QStringLiteral("QLabel{ color: rgb(%1); background-color: rgba(232,32,32,0); border: 0px; }")
                                   .arg(t.TextDefaultColor));
    // setFont copies the font, so one object can serve both sizes.
    QFont font = AppLook::font(AppLook::NormalFont);
    font.setPointSize(12);
    m_edit->setFont(font);
    font.setPointSize(10);
    m_unitLabel->setFont(font);
}
