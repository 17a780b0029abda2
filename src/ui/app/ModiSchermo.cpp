/*
 * Answers whether the display's resolution can be changed and carries the change out, behind the
 * ModiSchermo interface. Which implementation is compiled depends on the RandR header being found;
 * with it, the platform Qt runs on is checked again at run time, since one build may start under
 * X11 or elsewhere. Each request opens a connection, finds the root window, reads the list of
 * sizes and closes again, so no state is carried from one call to the next.
 */
#include "ui/app/ModiSchermo.h"

#include <QGuiApplication>
#include <QString>
#include <cstdlib>
#include <vector>

#if __has_include(<xcb/randr.h>)
#include <xcb/randr.h>
#include <xcb/xcb.h>
#define QN_MODI_X11 1
#endif

namespace qnui {

namespace {

#if defined(QN_MODI_X11)

// A reply of the X server, freed when it goes.
template <class T>
struct Risposta {
    T* r = nullptr;
    // Takes ownership of a malloc'ed xcb reply, which may be null when the request failed; test it
    // before using the arrow.
    explicit Risposta(T* x) : r(x) {}
    ~Risposta() { std::free(r); }
    Risposta(const Risposta&) = delete;
    Risposta& operator=(const Risposta&) = delete;
    explicit operator bool() const { return r != nullptr; }
    T* operator->() const { return r; }
};

// The display's modes through RandR, on a connection of its own for each request, to the
// display the program shows on: the sizes of the screen's own list, the one asked for set
// with the rate the server chooses.
class ModiX11 : public ModiSchermo {
public:
    bool disponibili() const override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
        Connessione c;
        return c.radice && !misure(c).empty();
    }

    EsitoModo cambia(QSize dimensione) override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) return EsitoModo::NonSupportato;
        Connessione c;
        if (!c.radice) return EsitoModo::NonSupportato;
        Risposta<xcb_randr_get_screen_info_reply_t> info(
            xcb_randr_get_screen_info_reply(c.x, xcb_randr_get_screen_info(c.x, c.radice), nullptr));
        if (!info) return EsitoModo::NonSupportato;
        // The sizes lie inside the reply's own memory, so `info` must outlive `elenco`.
        const xcb_randr_screen_size_t* elenco = xcb_randr_get_screen_info_sizes(info.r);
        const int n = xcb_randr_get_screen_info_sizes_length(info.r);
        for (int k = 0; k < n; ++k) {
            if (elenco[k].width != dimensione.width() || elenco[k].height != dimensione.height()) continue;
            // The size is set by its index k in the list just read, and the timestamp of that same
            // reply ties the index to it: the server refuses the request if its configuration has
            // changed since. The present rotation is passed back to keep it, and rate 0 leaves the
            // choice to the server.
            Risposta<xcb_randr_set_screen_config_reply_t> esito(xcb_randr_set_screen_config_reply(
                c.x,
                xcb_randr_set_screen_config(c.x, c.radice, XCB_CURRENT_TIME, info->config_timestamp, uint16_t(k),
                                            info->rotation, 0),
                nullptr));
            return esito && esito->status == XCB_RANDR_SET_CONFIG_SUCCESS ? EsitoModo::Fatto : EsitoModo::NonSupportato;
        }
        return EsitoModo::NonSupportato;
    }

private:
    struct Connessione {
        xcb_connection_t* x = nullptr;
        // Stays 0 unless every step of the constructor succeeds; callers test it before any
        // request.
        xcb_window_t radice = 0;
        Connessione() {
            int numero = 0;
            x = xcb_connect(nullptr, &numero);
            if (xcb_connection_has_error(x)) return;
            // This reply is cached by the connection and belongs to it, so it is not wrapped in
            // Risposta.
            const xcb_query_extension_reply_t* ext = xcb_get_extension_data(x, &xcb_randr_id);
            if (!ext || !ext->present) return;
            Risposta<xcb_randr_query_version_reply_t> versione(
                xcb_randr_query_version_reply(x, xcb_randr_query_version(x, 1, 2), nullptr));
            if (!versione) return;
            xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(x));
            // Walks to the screen the display name selects: for ":0.1" `numero` is 1, so one step
            // reaches the second root.
            for (int i = 0; i < numero && it.rem; ++i) xcb_screen_next(&it);
            if (it.rem) radice = it.data->root;
        }
        // xcb_connect returns an object even on failure, so disconnecting is right in that case
        // too.
        ~Connessione() { xcb_disconnect(x); }
        Connessione(const Connessione&) = delete;
        Connessione& operator=(const Connessione&) = delete;
    };

    static std::vector<QSize> misure(const Connessione& c) {
        std::vector<QSize> v;
        Risposta<xcb_randr_get_screen_info_reply_t> info(
            xcb_randr_get_screen_info_reply(c.x, xcb_randr_get_screen_info(c.x, c.radice), nullptr));
        if (!info) return v;
        const xcb_randr_screen_size_t* elenco = xcb_randr_get_screen_info_sizes(info.r);
        for (int k = 0; k < xcb_randr_get_screen_info_sizes_length(info.r); ++k)
            v.emplace_back(elenco[k].width, elenco[k].height);
        return v;
    }
};

#else

// A build without RandR: no mode changes.
class SenzaModi : public ModiSchermo {
public:
    bool disponibili() const override { return false; }
    EsitoModo cambia(QSize) override { return EsitoModo::NonSupportato; }
};

#endif

}  // namespace

ModiSchermo& ModiDelSistema() {
#if defined(QN_MODI_X11)
    static ModiX11 modi;
#else
    static SenzaModi modi;
#endif
    return modi;
}

}  // namespace qnui
