/*
 * Wraps a soft keyboard in a titled panel and passes its clicks on as key codes. The constructor
 * creates the keyboard, sets its mode, connects it and loads the virtual layout. Afterwards the
 * panel forwards marking, selection and theme calls to it, so the owner need not deal with the
 * keyboard directly.
 */
#include "ui/mainwidget/devicePage/DVirtualKeyboardTool.h"
#include "keyboardLayout/keyboardModelTables.h"

#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"

#include "ui_DVirtualKeyboardTool.h"
#include "ui/widgets/appLook.h"

DVirtualKeyboardTool::DVirtualKeyboardTool(int mode, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DVirtualKeyboardTool)
{
    ui->setupUi(this);
    ui->label->setText(tr("Virtual Keyboard"));
    m_softKeyboard = new DSoftKeyboardPage(ui->frame_SoftKeyboard);
    m_softKeyboard->setKeyboardMode(mode);
    connect(m_softKeyboard, &DSoftKeyboardPage::sigSoftKeyboardClicked, this,
            &DVirtualKeyboardTool::onSoftKeyboardClicked);
    m_softKeyboard->loadKeyboardInfo(KeyboardModels::virtualKeyboardLayoutModel());
    ui->horizontalLayout_2->addWidget(m_softKeyboard);
}

DVirtualKeyboardTool::~DVirtualKeyboardTool()
{
    // Frees only the form object. The keyboard was created under a frame of this panel, so Qt
    // deletes it with the panel's children.
    delete ui;
}

QString DVirtualKeyboardTool::titleText() const
{
    return ui->label->text();
}

void DVirtualKeyboardTool::updateLanguage()
{
    ui->retranslateUi(this);
    // retranslateUi writes the form's own texts, so the title has to be set again after it.
    ui->label->setText(tr("Virtual Keyboard"));
}

void DVirtualKeyboardTool::updateTheme()
{
    const themeColorInfo theme = AppLook::colors();
    QFont font = AppLook::font(AppLook::NormalFont);
    ui->frame_255->setStyleSheet(QStringLiteral("\t\t\t\tQFrame#frame_255\t\t\t\t{\t\t\t\t\tborder: none; "
                                                "\t\t\t\t\tborder-bottom: 2px solid rgb(%1);\t\t\t\t}\t\t")
                                     .arg(theme.DeviceBorderColor));
    ui->label->setStyleSheet(
        QStringLiteral("\t\t\t\tQLabel#label\t\t\t\t{\t\t\t\t\tcolor: rgb(%1);\t\t\t\t}\t\t").arg(theme.TextCheckedColor));
    // Changes the local copy of the font only.
    font.setPointSize(12);
    ui->label->setFont(font);
    m_softKeyboard->updateTheme();
}

void DVirtualKeyboardTool::setMultiSelectEnabled(bool enabled)
{
    m_softKeyboard->setMultiSelectEnabled(enabled);
}

void DVirtualKeyboardTool::resetUnmarkedKey(int code)
{
    m_softKeyboard->resetUnmarkedKey(code);
}

void DVirtualKeyboardTool::clearMarkedKeys()
{
    m_softKeyboard->clearMarkedKeys();
}

void DVirtualKeyboardTool::onSoftKeyboardClicked(int code, QString name)
{
    // Listeners get the code alone; the key's name is dropped here.
    Q_UNUSED(name)
    emit sigSoftKeyboardClicked_VirtualKB(code);
}
