// Prints the MIME type Qt gives each file named on the command line, one
// "name<TAB>type" line per file, the way a Qt file manager or the program's
// own desktop sees them. The package test runs it over a data folder of its
// own (XDG_DATA_HOME) with the program's file types installed.
#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const QMimeDatabase types;
    const QStringList files = application.arguments().mid(1);
    for (const QString& file : files)
        out << QFileInfo(file).fileName() << '\t' << types.mimeTypeForFile(file).name() << '\n';
    return files.isEmpty() ? 2 : 0;
}
