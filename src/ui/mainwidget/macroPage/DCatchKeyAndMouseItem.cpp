/*
 * Shows one recorded macro event as a list row and turns clicks, keys and focus changes into
 * signals. The constructor builds the widgets and reads the theme, then setItemInfo() fills in the
 * event, keeping its raw values as text beside the readable form on screen. Choosing the row by
 * mouse, key or focus goes through emitChosen(), which sends those raw values. The row neither
 * highlights nor removes itself: its look changes only when setItemSelectedStatus() or
 * setItemCheckedStatus() is called, and a deletion is only announced.
 */
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"

#include "ui/mainwidget/macroPage/macroPageWidgets.h"
#include "ui/widgets/appLook.h"

#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The colour is a bare number list: "175,175,175" becomes color: rgb(175,175,175).
QString labelStyle(const QString &colour, const QString &font)
{
    return QStringLiteral("QLabel{ color: rgb(%1); font: 75 10pt \"%2\"; }").arg(colour, font);
}

} // namespace

// The mark is fixed for the row's life. The event's values stay empty until setItemInfo() is
// called, so a row clicked before that sends empty strings.
DCatchKeyAndMouseItem::DCatchKeyAndMouseItem(QString mark, QWidget *parent)
    : QWidget(parent)
    , m_mark(std::move(mark))
{
    setObjectName(QStringLiteral("DCatchKeyAndMouseItem"));
    setFixedHeight(46);
    // A click chooses the row and gives it the focus, so that Delete acts
    // on it; Tab reaches the list at the row used last.
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    layout->addWidget(m_frame);
    auto *frameLayout = new QHBoxLayout(m_frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(9, 0, 9, 0);

    auto *left = new QFrame(m_frame);
    left->setObjectName(QStringLiteral("frame_2"));
    auto *leftLayout = new QHBoxLayout(left);
    leftLayout->setContentsMargins(3, 0, 0, 0);
    m_delayLabel = new QLabel(left);
    m_delayLabel->setObjectName(QStringLiteral("label_DelayTime"));
    m_delayLabel->setFixedWidth(75);
    leftLayout->addWidget(m_delayLabel);
    frameLayout->addWidget(left);

    auto *right = new QFrame(m_frame);
    right->setObjectName(QStringLiteral("frame_3"));
    auto *rightLayout = new QHBoxLayout(right);
    rightLayout->setSpacing(10);
    rightLayout->setContentsMargins(9, 0, 3, 0);
    // The two icons are push buttons used only as pictures. Without the mouse-transparent
    // attribute they would swallow the press, and clicking an icon would not choose the row;
    // without NoFocus each could become an extra Tab stop.
    m_kindIcon = new QPushButton(right);
    m_kindIcon->setObjectName(QStringLiteral("pushButton_EventSelect"));
    m_kindIcon->setFixedWidth(18);
    m_kindIcon->setMinimumHeight(18);
    m_kindIcon->setFocusPolicy(Qt::NoFocus);
    m_kindIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *gap = new QLabel(right);
    gap->setObjectName(QStringLiteral("label"));
    gap->setFixedWidth(2);
    m_directionIcon = new QPushButton(right);
    m_directionIcon->setObjectName(QStringLiteral("pushButton_EventStatus"));
    m_directionIcon->setFixedWidth(16);
    m_directionIcon->setMinimumHeight(16);
    m_directionIcon->setFocusPolicy(Qt::NoFocus);
    m_directionIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The release picture is the starting state. setItemInfo() changes it only for key and mouse
    // events, so a delay row keeps it.
    m_directionIcon->setStyleSheet(QStringLiteral("QPushButton{ border-image:url(:/images/macro/keyUpDef.png);}"));
    m_nameLabel = new QLabel(right);
    m_nameLabel->setObjectName(QStringLiteral("label_CatchEventExplain"));
    m_nameLabel->setMinimumWidth(20);
    m_markLabel = new QLabel(m_mark, right);
    m_markLabel->setObjectName(QStringLiteral("label_MarkNum"));
    m_markLabel->hide();
    m_deleteButton = macroPageWidgets::pictureButton(right, "pushButton_Delete", QStringLiteral(":/images/macro/delete"),
                                                     QSize(18, 18));
    // Hidden explicitly, as otherwise it would appear together with the row; enterEvent() and
    // leaveEvent() control it from here on.
    m_deleteButton->hide();
    rightLayout->addWidget(m_kindIcon);
    rightLayout->addWidget(gap);
    rightLayout->addWidget(m_directionIcon);
    rightLayout->addWidget(m_nameLabel);
    rightLayout->addWidget(m_markLabel);
    rightLayout->addStretch();
    rightLayout->addWidget(m_deleteButton);
    frameLayout->addWidget(right, 1);

    const themeColorInfo theme = AppLook::colors();
    // An empty theme value leaves the default from the class declaration in place. Copied over, it
    // would produce "rgb()", which the style sheet parser rejects.
    auto take = [](QString &member, const QString &value) {
        if (!value.isEmpty())
            member = value;
    };
    take(m_borderColor, theme.MacroBorderColor);
    take(m_selectedColor, theme.MacroListItemSelectedColor);
    take(m_centerBgColor, theme.MacroCenterBgColor);
    take(m_textColor, theme.MacroListItemTextColor);
    take(m_checkedColor, theme.TextCheckedColor);
    take(m_textFont, theme.TextFont);
    left->setStyleSheet(QStringLiteral("QFrame#frame_2{border: none; border-right: 1px solid rgb(%1); "
                                       "background-color: transparent;}")
                            .arg(m_borderColor));
    right->setStyleSheet(QStringLiteral("QFrame#frame_3{border: none; background: transparent;}"));
    // Comes after the theme values are taken, since the frame's sheet is built from the colour
    // members.
    applyLook(m_centerBgColor, m_textColor);
    // Connects the delete button to on_pushButton_Delete_clicked() by object name. It finds only
    // children that already exist, so it must stay last, and renaming the button or the slot
    // breaks the link without a compile error.
    QMetaObject::connectSlotsByName(this);
}

// The one place that restyles the row. It replaces the sheets of the frame and both labels
// completely, so no trace of an earlier state remains.
void DCatchKeyAndMouseItem::applyLook(const QString &background, const QString &textColour)
{
    m_frame->setStyleSheet(QStringLiteral("QFrame#frame{border: none; border-bottom: 1px solid rgb(%1); "
                                          "background-color: rgb(%2);}")
                               .arg(m_borderColor, background));
    m_delayLabel->setStyleSheet(labelStyle(textColour, m_textFont));
    m_nameLabel->setStyleSheet(labelStyle(textColour, m_textFont));
}

// Takes over an event and redraws the row. For example, (50, "key", 65, "A", "down") gives the
// keyboard icon, the pressed icon, "50 MS" and the name "A", and stores the key code as "65". A
// type other than "key" or "mouse" gets the time icon.
void DCatchKeyAndMouseItem::setItemInfo(int delay, QString type, int keyCode, QString codeName, QString operateExplain)
{
    const bool key = type == QLatin1String("key");
    const bool mouse = type == QLatin1String("mouse");
    m_kindIcon->setStyleSheet(QStringLiteral("QPushButton{ border-image:url(:/images/macro/%1.png);}")
                                  .arg(key ? QStringLiteral("keyboardSel")
                                           : mouse ? QStringLiteral("mouseSel") : QStringLiteral("timeSel")));
    // An operation other than "down" or "up" leaves the direction icon as it was.
    if (key || mouse) {
        if (operateExplain == QLatin1String("down"))
            m_directionIcon->setStyleSheet(QStringLiteral("QPushButton{ border-image:url(:/images/macro/keyDownSel.png);}"));
        else if (operateExplain == QLatin1String("up"))
            m_directionIcon->setStyleSheet(QStringLiteral("QPushButton{ border-image:url(:/images/macro/keyUpDef.png);}"));
    }
    // Must run before the accessible name is composed below, which reads the text of the delay
    // label.
    setDelayTime(delay);
    QString shown = codeName;
    // Mouse buttons get a translated name chosen by a word inside codeName; an unknown button is
    // shown without a name. Only the local text changes.
    if (type.contains(QLatin1String("mouse"))) {
        if (codeName.contains(QLatin1String("Left")))
            shown = tr("Left Click");
        else if (codeName.contains(QLatin1String("Center")))
            shown = tr("Center Click");
        else if (codeName.contains(QLatin1String("Right")))
            shown = tr("Right Click");
        else
            shown.clear();
    }
    m_nameLabel->setText(shown);
    setAccessibleName(shown + QLatin1Char(' ') + m_delayLabel->text());
    // The members keep the values as passed in, not the translated text, so what emitChosen()
    // sends does not depend on the interface language.
    m_keyCode = QString::number(keyCode);
    m_type = type;
    m_codeName = codeName;
    m_operateExplain = operateExplain;
}

// The stored text has no unit: 120 is kept and sent as "120" but shown as "120 MS".
void DCatchKeyAndMouseItem::setDelayTime(int delay)
{
    m_delay = QString::number(delay);
    m_delayLabel->setText(m_delay + QStringLiteral(" MS"));
}

// Changes the background only. It shares applyLook() with setItemCheckedStatus(), so the later
// call decides: passing false here also clears the checked look.
void DCatchKeyAndMouseItem::setItemSelectedStatus(bool selected)
{
    applyLook(selected ? m_selectedColor : m_centerBgColor, m_textColor);
}

// Differs from the selected look in giving the text the accent colour too.
void DCatchKeyAndMouseItem::setItemCheckedStatus(bool checked)
{
    if (checked)
        applyLook(m_selectedColor, m_checkedColor);
    else
        applyLook(m_centerBgColor, m_textColor);
}

void DCatchKeyAndMouseItem::on_pushButton_Delete_clicked()
{
    emit sigDeleteKeyAndMouseEvent();
}

void DCatchKeyAndMouseItem::emitChosen()
{
    emit sigKeyOrMouseEventClick(m_delay, m_type, m_keyCode, m_codeName, m_operateExplain);
}

// Reacts to any mouse button. The event is not passed to the base class, so it stays accepted and
// does not travel on to the parent.
void DCatchKeyAndMouseItem::mousePressEvent(QMouseEvent *)
{
    emitChosen();
}

void DCatchKeyAndMouseItem::keyPressEvent(QKeyEvent *event)
{
    // Only keys pressed on the row itself, not those a field or a button
    // inside it passes on.
    if (!hasFocus()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (macroPageWidgets::pressesRow(event->key(), event->modifiers(), event->isAutoRepeat())) {
        emitChosen();
        return;
    }
    // The keypad modifier is masked out so that the keypad's Del key works as well; with Shift,
    // Ctrl or Alt the key is not taken. A held key deletes one event only: its repeats are
    // swallowed here, neither deleting further nor reaching the parent.
    if (event->key() == Qt::Key_Delete && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            emit sigDeleteKeyAndMouseEvent();
        return;
    }
    if (event->modifiers() == Qt::NoModifier && macroPageWidgets::moveAmongRows(this, event->key()))
        return;
    // The base class ignores the key, which lets the parent widget have it.
    QWidget::keyPressEvent(event);
}

void DCatchKeyAndMouseItem::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Reached from the keyboard (a click chooses it on the press; the focus
    // coming back with the window changes nothing).
    const Qt::FocusReason reason = event->reason();
    // OtherFocusReason is also what a plain setFocus() call uses, so code that focuses a row makes
    // it emit its chosen signal.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::OtherFocusReason)
        emitChosen();
}

// Moving onto a child does not count as leaving the row, so the delete button stays visible while
// the pointer travels to it.
void DCatchKeyAndMouseItem::enterEvent(QEvent *event)
{
    m_deleteButton->show();
    QWidget::enterEvent(event);
}

void DCatchKeyAndMouseItem::leaveEvent(QEvent *event)
{
    m_deleteButton->hide();
    QWidget::leaveEvent(event);
}
