#pragma once

// The program's translation of one language installed for the life of an
// object, as the desktop's choice would have installed it; English has none.

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <memory>

#include "platform/language.h"

namespace zorbly::testing {

class InLanguage {
public:
    explicit InLanguage(const QString& language) {
        setChosenLanguage(language == "en" ? QString() : language);
        if (language == "en") return;
        translator_ = std::make_unique<QTranslator>();
        loaded_ = translator_->load("zorbly_" + language, ":/i18n");
        if (loaded_) QCoreApplication::installTranslator(translator_.get());
    }
    ~InLanguage() {
        if (loaded_) QCoreApplication::removeTranslator(translator_.get());
        setChosenLanguage(QString());
    }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
    bool loaded(const QString& language) const { return language == "en" || loaded_; }

private:
    std::unique_ptr<QTranslator> translator_;
    bool loaded_ = false;
};

}  // namespace zorbly::testing
