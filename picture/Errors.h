#pragma once
// The program's error classes. Every failure is one of these, raised where it
// happens and shown by the application's one default error handler. Their
// texts are in the program's language (translated in the context "Errors").

#include <QCoreApplication>
#include <QString>
#include <exception>

namespace pic {

class Exception : public std::exception {
public:
    explicit Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString& message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// The named file does not exist, is not a regular file or cannot be opened.
class EFOpenError : public Exception {
public:
    explicit EFOpenError(const QString& fileName)
        //: An error box's text: %1 is the picture file's name as the program asks for it (image2.bmp).
        : Exception(QCoreApplication::translate("Errors", "Impossible d'ouvrir le fichier %1").arg(fileName)) {}
};

// The bytes are not a Windows bitmap this reader takes.
class EInvalidGraphic : public Exception {
public:
    //: An error box's text: a picture file that is no Windows bitmap the program reads.
    EInvalidGraphic() : Exception(QCoreApplication::translate("Errors", "Image bitmap incorrecte")) {}
};

// The file ends before what its headers announce.
class EReadError : public Exception {
public:
    //: An error box's text: a picture file that ends before its pixels.
    EReadError() : Exception(QCoreApplication::translate("Errors", "Erreur de lecture du flux")) {}
};

// There is not memory enough for a picture: the file's bytes, the decoded
// image or its transparent copy could not be allocated.
class EOutOfMemory : public Exception {
public:
    //: An error box's text: no memory for a picture.
    EOutOfMemory() : Exception(QCoreApplication::translate("Errors", "Mémoire insuffisante")) {}
};

} // namespace pic
