#include "platform/FileAssociation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <optional>

#include "platform/ProgramIcon.h"

namespace FileAssociation {

namespace {

const QString DefaultSection = "[Default Applications]";

QString DataHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}
QString ConfigHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// The user's folder first, then the system's.
QStringList DataDirs() {
    return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
}
QStringList ConfigDirs() {
    return QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
}

// The names of the mimeapps.list files of one folder, in the order they count:
// the current desktops' own lists before the common one.
QStringList MimeAppsLists(const QString& Dir) {
    QStringList lists;
    for (const QString& desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':', Qt::SkipEmptyParts))
        lists << Dir + '/' + desktop.toLower() + "-mimeapps.list";
    lists << Dir + "/mimeapps.list";
    return lists;
}

QStringList ReadLines(const QString& Path) {
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the line end of the last line
    return lines;
}

bool WriteText(const QString& Path, const QString& Text) {
    if (!QDir().mkpath(QFileInfo(Path).absolutePath()))
        return false;
    QSaveFile file(Path);
    return file.open(QIODevice::WriteOnly) && file.write(Text.toUtf8()) >= 0 && file.commit();
}

bool IsSectionHeader(const QString& Line) {
    return Line.trimmed().startsWith('[');
}

bool IsGedcomDefaultLine(const QString& Line) {
    const qsizetype equals = Line.indexOf('=');
    return equals > 0 && Line.left(equals).trimmed() == GedcomMimeType;
}

// The range of lines [First, End) of the default applications section; First is -1 when there is none.
std::pair<qsizetype, qsizetype> DefaultSectionRange(const QStringList& Lines) {
    for (qsizetype i = 0; i < Lines.size(); ++i)
        if (Lines[i].trimmed() == DefaultSection) {
            qsizetype end = i + 1;
            while (end < Lines.size() && !IsSectionHeader(Lines[end]))
                ++end;
            return {i + 1, end};
        }
    return {-1, Lines.size()};
}

// The desktop entries a mimeapps.list names as defaults for family tree files, best first.
QStringList DefaultEntries(const QString& ListFile) {
    const QStringList lines = ReadLines(ListFile);
    const auto [first, end] = DefaultSectionRange(lines);
    for (qsizetype i = first; first >= 0 && i < end; ++i)
        if (IsGedcomDefaultLine(lines[i])) {
            QStringList entries;
            for (const QString& entry :
                 lines[i].mid(lines[i].indexOf('=') + 1).split(';', Qt::SkipEmptyParts))
                entries << entry.trimmed();
            return entries;
        }
    return {};
}

// A desktop entry's identifier names its file in an applications folder; a
// "-" in it may stand for a subfolder ("vendor-app.desktop" in vendor/).
bool DesktopEntryExists(const QString& Id) {
    QString inSubfolder = Id;
    if (const qsizetype dash = Id.indexOf('-'); dash > 0)
        inSubfolder[dash] = '/';
    for (const QString& dir : DataDirs())
        if (QFileInfo::exists(dir + "/applications/" + Id) ||
            QFileInfo::exists(dir + "/applications/" + inSubfolder))
            return true;
    return false;
}

std::optional<QString> QueryXdgMime() {
    const QString program = QStandardPaths::findExecutable("xdg-mime");
    if (program.isEmpty())
        return std::nullopt;
    QProcess query;
    query.start(program, {"query", "default", GedcomMimeType});
    if (!query.waitForFinished(10000)) {
        query.kill();
        query.waitForFinished();
        return std::nullopt;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(query.readAllStandardOutput()).section('\n', 0, 0).trimmed();
}

// Sets Tiru's entry as the default for family tree files in the lines of a
// mimeapps.list, keeping everything else; adds the section when it is missing.
QStringList WithTiruDefault(QStringList Lines) {
    const QString entry = QString(GedcomMimeType) + '=' + DesktopEntryName + ';';
    const auto [first, end] = DefaultSectionRange(Lines);
    if (first < 0) {
        if (!Lines.isEmpty() && !Lines.last().trimmed().isEmpty())
            Lines << QString();
        return Lines << DefaultSection << entry;
    }
    qsizetype lastContent = first - 1;
    bool replaced = false;
    for (qsizetype i = first; i < end; ++i) {
        if (IsGedcomDefaultLine(Lines[i]))
            Lines[i] = entry, replaced = true;
        if (!Lines[i].trimmed().isEmpty())
            lastContent = i;
    }
    if (!replaced)
        Lines.insert(lastContent + 1, entry);
    return Lines;
}

bool WriteLines(const QString& Path, const QStringList& Lines) {
    return WriteText(Path, Lines.join('\n') + '\n');
}

// The user's common list always gets the default; a desktop's own list of the
// user's, which that desktop reads first, only when it names a default of its own.
bool SetUserDefault() {
    bool written = true;
    const QStringList lists = MimeAppsLists(ConfigHome());
    for (const QString& list : lists) {
        const QStringList lines = ReadLines(list);
        const bool common = list == lists.last();
        if (common || !DefaultEntries(list).isEmpty())
            written = WriteLines(list, WithTiruDefault(lines)) && written;
    }
    return written;
}

// Characters that make the shell-like parser of the Exec key split or
// interpret an argument, so that an argument holding one must be quoted.
bool NeedsQuotes(const QString& Argument) {
    static const QString Reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    for (QChar c : Argument)
        if (Reserved.contains(c))
            return true;
    return Argument.isEmpty();
}

QString QuotedArgument(const QString& Argument) {
    QString text;
    const bool quoted = NeedsQuotes(Argument);
    for (QChar c : Argument) {
        if (quoted && (c == '"' || c == '`' || c == '$' || c == '\\'))
            text += '\\';
        text += c;
        if (c == '%') // a literal percent sign, not a field code
            text += '%';
    }
    return quoted ? '"' + text + '"' : text;
}

// The escapes of a desktop entry's string values, applied after the quoting.
QString EscapedValue(const QString& Value) {
    QString text;
    for (QChar c : Value) {
        switch (c.unicode()) {
        case '\\':
            text += "\\\\";
            break;
        case '\n':
            text += "\\n";
            break;
        case '\t':
            text += "\\t";
            break;
        case '\r':
            text += "\\r";
            break;
        default:
            text += c;
        }
    }
    return text;
}

// The program's icon, in the user's part of the theme every desktop falls back to.
bool WriteIcons() {
    bool written = true;
    for (int size : ProgramIconSizes) {
        const QString dir = QString("%1/icons/hicolor/%2x%2/apps").arg(DataHome()).arg(size);
        written = QDir().mkpath(dir) && ProgramIconImage(size).save(dir + "/" + IconName + ".png") && written;
    }
    return written;
}

bool WriteDesktopEntry(const QString& Program) {
    return WriteIcons() && WriteText(DataHome() + "/applications/" + DesktopEntryName,
                                     QString("[Desktop Entry]\n"
                                             "Type=Application\n"
                                             "Name=Tiru\n"
                                             "Exec=%1\n"
                                             "Icon=%3\n"
                                             "MimeType=%2;\n"
                                             "Categories=Office;\n"
                                             "Terminal=false\n")
                                         .arg(DesktopExecValue(Program), GedcomMimeType, IconName));
}

bool MimeDatabaseKnowsGedFiles() {
    for (const QString& dir : DataDirs()) {
        QFile globs(dir + "/mime/globs2"); // lines "weight:type:pattern[:flags]"
        if (!globs.open(QIODevice::ReadOnly))
            continue;
        while (!globs.atEnd()) {
            const QList<QByteArray> fields = globs.readLine().trimmed().split(':');
            if (fields.size() >= 3 && fields[1] == GedcomMimeType && fields[2] == "*.ged")
                return true;
        }
    }
    return false;
}

// The user's own MIME package for the type, for a system whose database lacks it.
bool InstallMimePackage() {
    const QString mimeDir = DataHome() + "/mime";
    const bool written = WriteText(mimeDir + "/packages/tiru-gedcom.xml",
                                   QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                           "<mime-info xmlns=\"http://www.freedesktop.org/standards/"
                                           "shared-mime-info\">\n"
                                           "  <mime-type type=\"%1\">\n"
                                           "    <comment>GEDCOM Familienbaumdatei</comment>\n"
                                           "    <glob pattern=\"*.ged\"/>\n"
                                           "    <glob pattern=\"*.gedcom\"/>\n"
                                           "  </mime-type>\n"
                                           "</mime-info>\n")
                                       .arg(GedcomMimeType));
    const QString update = QStandardPaths::findExecutable("update-mime-database");
    if (written && !update.isEmpty()) {
        QProcess process;
        process.start(update, {mimeDir});
        if (!process.waitForFinished(60000))
            process.kill(), process.waitForFinished();
    }
    return written;
}

} // namespace

TGedAssociation GedAssociation() {
    const QString entry = DefaultApplication();
    return entry.isEmpty()             ? TGedAssociation::None
           : entry == DesktopEntryName ? TGedAssociation::Tiru
                                       : TGedAssociation::OtherProgram;
}

// xdg-mime takes an entry only when it finds the program by the first word of
// its Exec line, so it passes over an entry whose program path is quoted (one
// with blanks, say), which the desktops themselves open. It is asked only for
// what the lists leave open: the older defaults files and the entries that
// merely name the type.
QString DefaultApplication() {
    QString entry = DefaultApplicationFromLists();
    if (entry.isEmpty())
        entry = QueryXdgMime().value_or(QString());
    return entry;
}

QString DefaultApplicationFromLists() {
    QStringList listDirs = ConfigDirs();
    for (const QString& dir : DataDirs())
        listDirs << dir + "/applications";
    for (const QString& dir : listDirs)
        for (const QString& list : MimeAppsLists(dir))
            for (const QString& entry : DefaultEntries(list))
                if (DesktopEntryExists(entry))
                    return entry;
    return {};
}

bool AssociateGedFiles(const QString& Program) {
    bool done = WriteDesktopEntry(Program);
    done = SetUserDefault() && done;
    if (!MimeDatabaseKnowsGedFiles())
        done = InstallMimePackage() && done;
    return done;
}

QString DesktopExecValue(const QString& Program) {
    return EscapedValue(QuotedArgument(Program) + " %f");
}

} // namespace FileAssociation
