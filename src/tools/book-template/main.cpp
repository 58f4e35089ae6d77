// Writes the empty address-book template that new books are copied from; run by the build.
#include <QCoreApplication>
#include <QTextStream>

#include "books/address_book.h"

using namespace vorendo;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        QTextStream(stderr) << "Usage: vorendo-book-template OUT.xdb\n";
        return 2;
    }
    if (auto error = createBookTemplate(app.arguments()[1])) {
        QTextStream(stderr) << error->message() << "\n";
        return 1;
    }
    return 0;
}
