/*
 * Binds a key to a typed text or to a file to open, each stored as UTF-8 in the binding's value.
 * The text page trims on each edit and keeps the accepted text in m_currentText, which is what OK
 * saves. The application page has no OK button: choosing a file checks the path and saves it at
 * once. Both pages clear their field on a load and fill it only when the stored type is their own.
 * Their slots are connected by object name, so the names of widgets and slots have to match.
 */
#include "ui/mainwidget/devicePage/customKeys/DKeyTextAppPages.h"

#include "keyBindings/keyBindingText.h"
#include "ui/mainwidget/devicePage/customKeys/keyPageStyles.h"
#include "util/userFolders.h"
#include "ui/widgets/appLook.h"

#include <QDebug>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// These types are written with the binding and compared on a load, so a changed number would make
// the page ignore bindings stored earlier.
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
    // Only plain text is stored, so formatting in pasted text is dropped on the way in.
    m_edit->setAcceptRichText(false);
    textLayout->addWidget(m_title);
    textLayout->addWidget(m_edit);
    layout->addWidget(textFrame);

    QFrame *buttons = keyPageStyles::okCancelRow(this, &m_ok, &m_cancel);
    layout->addWidget(buttons);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Connects slots such as on_textEdit_keyText_textChanged to the child named textEdit_keyText.
    // It finds only children that already exist and are named, so it has to follow the building of
    // the widgets; a renamed widget would lose its slot.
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
    const themeColorInfo theme = AppLook::colors();
    const QFont font = keyPageStyles::appFont(12);
    setStyleSheet(keyPageStyles::edit(theme, QStringLiteral("QTextEdit"), 10));
    m_title->setStyleSheet(keyPageStyles::label(theme, QStringLiteral("QLabel")));
    m_title->setFont(font);
    for (QPushButton *button : {m_ok, m_cancel}) {
        button->setStyleSheet(keyPageStyles::pushButton(theme));
        button->setFont(font);
    }
    // Kept in a member so that onScrollSheetSet can apply the style to the scroll bar again
    // without working it out anew.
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
    // Emptied before the lookup, so a key with no binding or one of another type does not show the
    // previous key's text.
    m_edit->clear();
    m_edit->setFocus();
    const storedKeyBinding binding = storedBinding();
    if (!binding.found || binding.type != kTextType)
        return;
    // Setting the text runs the textChanged slot, so a stored text is trimmed like a typed one and
    // lands in m_currentText; OK pressed straight after a load saves that text.
    m_edit->setPlainText(QString::fromUtf8(binding.value));
    m_edit->moveCursor(QTextCursor::End);
}

// Trims the whole text after each change, with the cursor position as a guide, and takes it into
// m_currentText only once nothing more has to be cut.
void DKeyWithTextPage::on_textEdit_keyText_textChanged()
{
    const keyBindingText::Trimmed kept =
        keyBindingText::trimAtCursor(m_edit->toPlainText(), m_edit->textCursor().position());
    if (kept.changed) {
        // Runs this slot again, which then keeps the shortened text.
        m_edit->setPlainText(kept.text);
        // Setting plain text moves the cursor to the start, so it is put back where the trimming
        // says; otherwise typing would go on at the front of the text.
        QTextCursor cursor = m_edit->textCursor();
        cursor.setPosition(kept.cursor);
        m_edit->setTextCursor(cursor);
        // The nested run of this slot has already stored the shortened text.
        return;
    }
    m_currentText = kept.text;
}

void DKeyWithTextPage::on_pushButton_OK_clicked()
{
    // An empty text is refused and not taken as a wish to remove the binding: the failure goes out
    // as (6, 0) and the key keeps what it had.
    if (m_currentText.isEmpty()) {
        emit sigCustomKeyInfoSaveFailed(kTextType, EmptyText);
        return;
    }
    keyBindingSave::Binding binding;
    binding.type = kTextType;
    // The value holds bytes, not characters: "é" is one character here but two bytes in UTF-8. The
    // load decodes it with fromUtf8, so both sides have to use the same encoding.
    binding.value = m_currentText.toUtf8();
    saveBinding(binding);
}

// Only passes the click on; the typed text and the stored binding are left as they are.
void DKeyWithTextPage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}

// ---- the application page -------------------------------------------------------------------

DKeyWithAppPage::DKeyWithAppPage(std::shared_ptr<keyBindingStore> store, QWidget *parent, ChooseFile chooseFile,
                                 launchTarget::PathProbe probe)
    : DKeyFunctionPage(std::move(store), parent), m_chooseFile(std::move(chooseFile)), m_probe(std::move(probe))
{
    // A caller can pass its own chooser, for instance one that returns a fixed path without
    // opening a window. An empty one is replaced here, so later code can call m_chooseFile without
    // a test.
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
    // The path can only come from a load or the file chooser, not from typing, so there is no
    // edited text to save.
    m_path->setReadOnly(true);
    m_path->setAcceptRichText(false);
    auto *buttonRow = new QHBoxLayout;
    m_select = new QPushButton(frame);
    m_select->setObjectName(QStringLiteral("pushButton_selectAppPath"));
    m_select->setMinimumSize(250, 30);
    buttonRow->addStretch();
    buttonRow->addWidget(m_select);
    buttonRow->addStretch();
    frameLayout->addWidget(m_title);
    frameLayout->addWidget(m_path);
    frameLayout->addLayout(buttonRow);
    layout->addWidget(frame);

    // Ties the select button to its slot by the name set above, so it has to run after the button
    // is created.
    QMetaObject::connectSlotsByName(this);
    retranslateText();
}

void DKeyWithAppPage::retranslateText()
{
    m_title->setText(tr("Select App"));
    m_path->setPlaceholderText(tr("Please select the path where your app is located"));
    m_select->setText(tr("Select application"));
    m_path->setAccessibleName(m_title->text());
}

void DKeyWithAppPage::updateThemeStyle()
{
    const themeColorInfo theme = AppLook::colors();
    const QFont font = keyPageStyles::appFont(12);
    m_path->setStyleSheet(keyPageStyles::edit(theme, QStringLiteral("QTextEdit#textEdit_appPath"), 10));
    m_title->setStyleSheet(keyPageStyles::label(theme, QStringLiteral("QLabel")));
    m_title->setFont(font);
    m_select->setStyleSheet(keyPageStyles::pushButton(theme));
    m_select->setFont(font);
}

void DKeyWithAppPage::loadCurrentKeyBinding()
{
    takeCurrentKey();
    m_path->clear();
    const storedKeyBinding binding = storedBinding();
    if (!binding.found || binding.type != kLaunchType)
        return;
    // Shown as it is stored; one that starts nothing says why.
    const QString value = QString::fromUtf8(binding.value);
    m_path->setPlainText(value);
    // Checked only after the value is shown, so the user still sees a path that no longer works.
    // An invalid target is reported by signal and the stored binding is left unchanged.
    const launchTarget target = launchTarget::fromValue(value, m_probe);
    if (target.kind == launchTarget::Invalid) {
        qDebug().noquote() << "Launch key" << keyContext().keyCode << "starts nothing:" << target.problem;
        emit sigStoredValueRefused(target.storedWithArguments ? StoredWithArguments : StoredNotFound);
    }
}

void DKeyWithAppPage::on_pushButton_selectAppPath_clicked()
{
    const QString path = m_chooseFile(this, tr("Select App"), fileDialogStartFolder(), QStringLiteral("App(*)"));
    if (path.isEmpty())
        return; // cancelled
    saveTarget(path);
}

// Checks the path before anything is stored. Only a program or a document is accepted; any other
// result is reported as (8, 3) and returns false, with the old binding kept.
bool DKeyWithAppPage::saveTarget(const QString &path)
{
    // The value is the path alone: a program is started without arguments,
    // any other file or a folder is opened by the desktop's handler.
    const launchTarget target = launchTarget::fromValue(path, m_probe);
    if (target.kind != launchTarget::Program && target.kind != launchTarget::Document) {
        qDebug().noquote() << "Launch key not bound:" << target.problem;
        emit sigCustomKeyInfoSaveFailed(kLaunchType, NothingToBind);
        return false;
    }
    keyBindingSave::Binding binding;
    binding.type = kLaunchType;
    // The path from the checked target is stored, not the argument, and the same one is shown
    // below.
    binding.value = target.path.toUtf8();
    if (!saveBinding(binding))
        return false;
    // The field changes only after the save succeeded, so after a failure it still shows what it
    // did before.
    m_path->setPlainText(target.path);
    return true;
}
