#include "ui/mainwidget/devicePage/customKeys/DKeyTextAppPages.h"

#include "DDataManager.h"
#include "keyBindings/keyBindingText.h"
#include "ui/mainwidget/devicePage/customKeys/keyPageStyles.h"
#include "util/userFolders.h"

#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int kTextType = 6;
constexpr int kLaunchType = 8;

} // namespace

// ---- the text page -------------------------------------------------------------------------

DKeyWithTextPage::DKeyWithTextPage(std::shared_ptr<keyBindingStore> store, QWidget *parent)
    : DKeyFunctionPage(std::move(store), parent)
{
    setObjectName(QStringLiteral("DKeyWithTextPage"));
    auto *layout = new QVBoxLayout(this);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    QFrame *textFrame = keyPageStyles::frame(this, "frame_10");
    auto *textLayout = new QVBoxLayout(textFrame);
    m_title = new QLabel(textFrame);
    m_title->setObjectName(QStringLiteral("label_8"));
    m_edit = new QTextEdit(textFrame);
    m_edit->setObjectName(QStringLiteral("textEdit_keyText"));
    m_edit->setAcceptRichText(false);
    textLayout->addWidget(m_title);
    textLayout->addWidget(m_edit);
    layout->addWidget(textFrame);

    QFrame *buttons = keyPageStyles::okCancelRow(this, &m_ok, &m_cancel);
    layout->addWidget(buttons);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));

    QMetaObject::connectSlotsByName(this);
    retranslateText();
}

void DKeyWithTextPage::retranslateText()
{
    m_title->setText(tr("Text"));
    m_edit->setPlaceholderText(tr("Enter text ..."));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
    m_edit->setAccessibleName(m_title->text());
}

void DKeyWithTextPage::updateThemeStyle()
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    const QFont font = keyPageStyles::appFont(12);
    setStyleSheet(keyPageStyles::edit(theme, QStringLiteral("QTextEdit"), 10));
    m_title->setStyleSheet(keyPageStyles::label(theme, QStringLiteral("QLabel")));
    m_title->setFont(font);
    for (QPushButton *button : {m_ok, m_cancel}) {
        button->setStyleSheet(keyPageStyles::pushButton(theme));
        button->setFont(font);
    }
    m_scrollStyle = keyPageStyles::scrollBars(theme);
    onScrollSheetSet();
}

void DKeyWithTextPage::onScrollSheetSet()
{
    m_edit->verticalScrollBar()->setStyleSheet(m_scrollStyle);
}

void DKeyWithTextPage::loadCurrentKeyBinding()
{
    takeCurrentKey();
    m_edit->clear();
    m_edit->setFocus();
    const storedKeyBinding binding = storedBinding();
    if (!binding.found || binding.type != kTextType)
        return;
    m_edit->setPlainText(QString::fromUtf8(binding.value));
    m_edit->moveCursor(QTextCursor::End);
}

void DKeyWithTextPage::on_textEdit_keyText_textChanged()
{
    const keyBindingText::Trimmed kept =
        keyBindingText::trimAtCursor(m_edit->toPlainText(), m_edit->textCursor().position());
    if (kept.changed) {
        // Runs this slot again, which then keeps the shortened text.
        m_edit->setPlainText(kept.text);
        QTextCursor cursor = m_edit->textCursor();
        cursor.setPosition(kept.cursor);
        m_edit->setTextCursor(cursor);
        return;
    }
    m_currentText = kept.text;
}

void DKeyWithTextPage::on_pushButton_OK_clicked()
{
    if (m_currentText.isEmpty()) {
        emit sigCustomKeyInfoSaveFailed(kTextType, EmptyText);
        return;
    }
    keyBindingSave::Binding binding;
    binding.type = kTextType;
    binding.value = m_currentText.toUtf8();
    saveBinding(binding);
}

void DKeyWithTextPage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}

// ---- the application page -------------------------------------------------------------------

DKeyWithAppPage::DKeyWithAppPage(std::shared_ptr<keyBindingStore> store, QWidget *parent, ChooseFile chooseFile,
                                 launchTarget::PathProbe probe)
    : DKeyFunctionPage(std::move(store), parent), m_chooseFile(std::move(chooseFile)), m_probe(std::move(probe))
{
    if (!m_chooseFile) {
        m_chooseFile = [](QWidget *parent, const QString &caption, const QString &folder, const QString &filter) {
            return QFileDialog::getOpenFileName(parent, caption, folder, filter);
        };
    }
    setObjectName(QStringLiteral("DKeyWithAppPage"));
    auto *layout = new QVBoxLayout(this);
    QFrame *frame = keyPageStyles::frame(this, "frame_12");
    auto *frameLayout = new QVBoxLayout(frame);
    m_title = new QLabel(frame);
    m_title->setObjectName(QStringLiteral("label_10"));
    m_path = new QTextEdit(frame);
    m_path->setObjectName(QStringLiteral("textEdit_appPath"));
    m_path->setReadOnly(true);
    m_path->setAcceptRichText(false);
    m_arguments = new QLineEdit(frame);
    m_arguments->setObjectName(QStringLiteral("lineEdit_appArguments"));
    m_arguments->setMinimumHeight(30);
    m_arguments->setEnabled(false);
    auto *buttonRow = new QHBoxLayout;
    m_select = new QPushButton(frame);
    m_select->setObjectName(QStringLiteral("pushButton_selectAppPath"));
    m_select->setMinimumSize(250, 30);
    buttonRow->addStretch();
    buttonRow->addWidget(m_select);
    buttonRow->addStretch();
    frameLayout->addWidget(m_title);
    frameLayout->addWidget(m_path);
    frameLayout->addWidget(m_arguments);
    frameLayout->addLayout(buttonRow);
    layout->addWidget(frame);

    QMetaObject::connectSlotsByName(this);
    connect(m_arguments, &QLineEdit::editingFinished, this, &DKeyWithAppPage::onArgumentsEdited);
    retranslateText();
}

void DKeyWithAppPage::retranslateText()
{
    m_title->setText(tr("Select App"));
    m_path->setPlaceholderText(tr("Please select the path where your app is located"));
    m_arguments->setPlaceholderText(tr("Arguments of the program (optional)"));
    m_select->setText(tr("Select application"));
    m_path->setAccessibleName(m_title->text());
    m_arguments->setAccessibleName(m_arguments->placeholderText());
}

void DKeyWithAppPage::updateThemeStyle()
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    const QFont font = keyPageStyles::appFont(12);
    m_path->setStyleSheet(keyPageStyles::edit(theme, QStringLiteral("QTextEdit#textEdit_appPath"), 10));
    m_arguments->setStyleSheet(keyPageStyles::edit(theme, QStringLiteral("QLineEdit#lineEdit_appArguments"), 10));
    m_title->setStyleSheet(keyPageStyles::label(theme, QStringLiteral("QLabel")));
    m_title->setFont(font);
    m_select->setStyleSheet(keyPageStyles::pushButton(theme));
    m_select->setFont(font);
}

void DKeyWithAppPage::showTarget(const launchTarget &target, const QString &storedValue)
{
    const QSignalBlocker blocker(m_arguments);
    m_chosenIsProgram = target.kind == launchTarget::Program;
    m_chosenPath = m_chosenIsProgram || target.kind == launchTarget::Document ? target.path : QString();
    m_storedArguments = m_chosenIsProgram ? launchTarget::argumentsText(target.arguments) : QString();
    m_path->setPlainText(m_chosenPath.isEmpty() ? storedValue : m_chosenPath);
    m_arguments->setText(m_storedArguments);
    m_arguments->setEnabled(m_chosenIsProgram);
}

void DKeyWithAppPage::loadCurrentKeyBinding()
{
    takeCurrentKey();
    m_path->clear();
    showTarget(launchTarget(), QString());
    const storedKeyBinding binding = storedBinding();
    if (!binding.found || binding.type != kLaunchType)
        return;
    const QString value = QString::fromUtf8(binding.value);
    showTarget(launchTarget::fromValue(value, m_probe), value);
}

void DKeyWithAppPage::on_pushButton_selectAppPath_clicked()
{
    const QString path = m_chooseFile(this, tr("Select App"), fileDialogStartFolder(), QStringLiteral("App(*)"));
    if (path.isEmpty())
        return; // cancelled
    saveTarget(path, m_arguments->isEnabled() ? m_arguments->text() : QString());
}

void DKeyWithAppPage::onArgumentsEdited()
{
    if (!m_chosenIsProgram || m_arguments->text() == m_storedArguments)
        return;
    if (!saveTarget(m_chosenPath, m_arguments->text())) {
        const QSignalBlocker blocker(m_arguments);
        m_arguments->setText(m_storedArguments);
    }
}

bool DKeyWithAppPage::saveTarget(const QString &path, const QString &arguments)
{
    // The value is the path alone, or the program and its arguments; it is
    // never handed to a shell, and a line that reads like one is refused.
    QString value = path;
    if (!arguments.trimmed().isEmpty()) {
        bool shellLine = false;
        const QStringList parts = launchTarget::splitCommand(arguments, &shellLine);
        if (shellLine) {
            emit sigCustomKeyInfoSaveFailed(kLaunchType, NothingToBind);
            return false;
        }
        value = launchTarget::valueOf(path, parts);
    }
    const launchTarget target = launchTarget::fromValue(value, m_probe);
    const bool argumentsKept = target.arguments.isEmpty() == arguments.trimmed().isEmpty();
    if (target.kind != launchTarget::Program && target.kind != launchTarget::Document) {
        emit sigCustomKeyInfoSaveFailed(kLaunchType, target.runsProgramText ? RunsProgramText : NothingToBind);
        return false;
    }
    if (!argumentsKept) {
        emit sigCustomKeyInfoSaveFailed(kLaunchType, NothingToBind);
        return false;
    }
    keyBindingSave::Binding binding;
    binding.type = kLaunchType;
    binding.value = value.toUtf8();
    if (!saveBinding(binding))
        return false;
    showTarget(target, value);
    return true;
}
