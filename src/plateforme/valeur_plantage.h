#pragma once
// The crash value of the exception being handled, in its default text form.
#include <exception>
#include <string>

inline std::string valeurExceptionCourante() {
    try {
        if (auto courante = std::current_exception()) std::rethrow_exception(courante);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "exception inconnue";
    }
    return "arrêt anormal";
}
