// Export of a macro to a file of its own, and import of such a file as a new
// macro. The file name of an export is made from the macro's name with the
// characters a file name cannot hold replaced, and an existing file is only
// replaced when the user agrees (a link in its place is replaced, its
// target left alone). An import reads only a regular file, and
// reads and checks all of it first; the macro is created with its events
// in one write only when the file is valid, and nothing in the library
// changes otherwise.

#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "util/saveFile.h"

#include "drovikSdkFileIo.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

void DMacroPage::onExportMacroChildList(QString strMacroIndex, QString strMacroName)
{
    if (m_isRecording)
        return;
    const QString folder = m_services.chooseFolder(this, tr("Save directory"), m_fileDialogDir);
    if (folder.isEmpty()) {
        showNotice(tr("Please select save directory first"));
        return;
    }
    macroEventList events;
    if (!m_library.events(strMacroIndex, &events)) {
        showNotice(tr("Export failed: the macro cannot be read"));
        return;
    }
    const QString path = QDir(folder).filePath(macroRules::exportFileName(strMacroName));
    // A link there (one that points nowhere too) is replaced by the file,
    // never written through, and asked about as a file is.
    const QFileInfo existing(path);
    if ((existing.exists() || existing.isSymLink())
        && !m_services.askYesNo(this, tr("Tip"),
                                tr("The file \"%1\" exists already. Replace it?").arg(QFileInfo(path).fileName())))
        return;
    const QByteArray data = macroRules::writeMacroFile(strMacroIndex.toInt(), strMacroName, events);
    QString error;
    if (!saveFileContent(path, data, &error)) {
        qDebug() << "Export of macro" << strMacroIndex << "to" << path << "failed:" << error;
        showNotice(tr("Export failed: the file cannot be written"));
        return;
    }
    showNotice(tr("Export macro successful"));
}

void DMacroPage::on_pushButton_Import_clicked()
{
    if (m_isRecording)
        return;
    const QString path = m_services.chooseOpenFile(this, tr("Open macro file"), m_fileDialogDir, tr("Macro files(*.xml)"));
    if (path.isEmpty())
        return;
    // A full or unreadable library is said before the file is read.
    if (!macroAdded(m_library.roomForImport(), QString()))
        return;

    // Only a regular file is read: a FIFO or a device would hold the window
    // until something wrote to it.
    QByteArray data;
    QString readError;
    switch (drovik::io::readRegularFile(path, macroRules::kMaxImportBytes, &data, &readError)) {
    case drovik::io::ReadStatus::Ok:
        break;
    case drovik::io::ReadStatus::NotRegular:
        qDebug() << "Error: cannot import" << path << readError;
        showNotice(tr("Import failed: only a regular file can be imported"));
        return;
    case drovik::io::ReadStatus::TooLarge:
        showNotice(tr("Import failed: %1").arg(tr("the file is larger than %1 KiB").arg(macroRules::kMaxImportBytes / 1024)));
        return;
    case drovik::io::ReadStatus::Missing:
    case drovik::io::ReadStatus::Failed:
        qDebug() << "Error: cannot open file" << path << readError;
        showNotice(tr("Import failed: the file cannot be opened"));
        return;
    }
    const macroRules::ImportResult result = macroRules::readMacroFile(data);
    if (!result.ok) {
        qDebug() << "error:" << result.error;
        showNotice(tr("Import failed: %1").arg(result.error));
        return;
    }

    // The macro and its events in one write: a whole macro or none.
    const MacroLibrary::Added added = m_library.importMacro(macroRules::importMacroName(path), result.events);
    if (!macroAdded(added.outcome, tr("Import failed: the macro cannot be stored")))
        return;
    refreshMacroList(added.index);
    showNotice(tr("Import macro successful"));
}
