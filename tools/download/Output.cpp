/*
 * Writes whole lines to stdout and stderr and makes foreign text fit on one line. Errors go
 * through printLine too, with the program's name in front.
 */
#include "Output.h"

#include "series/SeriesFileWriter.h"

#include <QCoreApplication>

void printLine(std::FILE* stream, const QString& line) {
    const QByteArray bytes = line.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

void printError(const QString& message) {
    printLine(stderr, QCoreApplication::applicationName() + QLatin1String(": ") + message);
}

int stdoutStatus(int status) {
    // Rows may still sit in the buffer, so a full disk can show only at this flush; ferror adds
    // failures of earlier writes.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        printError(QStringLiteral("cannot write to stdout"));
        return 1;
    }
    return status;
}

QString printable(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::size_t length = utf8SequenceLength(text, at);
        // Control bytes and bytes that are not UTF-8 are shown as \xNN, so that codes differing
        // only in them still read differently.
        if (length == 0 || byte < 0x20 || byte == 0x7f) {
            // Room for the backslash, the x, two digits and the ending NUL: a tab becomes \x09.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            result += escaped;
            ++at;
        } else {
            result.append(text, at, length);
            at += length;
        }
    }
    return QString::fromStdString(result);
}
