// Dumps the element table of libelemental (Debian package libelemental-dev)
// as tab-separated text on standard output, one row per element.
//
// Build and run by hand:
//   g++ -std=c++17 -O0 dump_libelemental.cpp -o dump_libelemental \
//       $(pkg-config --cflags --libs libelemental)
//   ./dump_libelemental > libelemental.tsv
//
// Numbers are written in the shortest form that reads back to the same
// double, so the dump is stable from run to run.  An undefined value is an
// empty cell.  For every numeric value a second column holds the value's
// qualifier (0 plain, 1 unknown, 2 not applicable, 3 estimated,
// 4 approximate, 5 most stable isotope).

#include <libelemental/table.hh>
#include <libelemental/properties.hh>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>

using namespace Elemental;

namespace {

std::string num(double v)
{
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string clean(std::string s)
{
    for (char& c : s)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return s;
}

void put_float(const Element& e, const Property<Float>& p)
{
    const Float& v = e.get_property(p);
    std::cout << '\t' << (v.has_value() ? num(v.value) : std::string())
              << '\t' << static_cast<int>(v.qualifier);
}

} // namespace

int main()
{
    initialize();
    std::cout << "Z\tsymbol\tname\tmass\tmass_q\tmelting_K\tmelting_q"
                 "\tboiling_K\tboiling_q\tfusion_kJ_mol\tfusion_q"
                 "\tvaporization_kJ_mol\tvaporization_q"
                 "\tspecific_heat_J_g_K\tspecific_heat_q"
                 "\tthermal_conductivity_W_m_K\tthermal_conductivity_q"
                 "\tdensity_solid\tdensity_solid_q\tdensity_liquid"
                 "\tdensity_liquid_q\tdensity_gas\tdensity_gas_q"
                 "\tatomic_radius_pm\tatomic_radius_q"
                 "\tcovalent_radius_pm\tcovalent_radius_q"
                 "\tvdw_radius_pm\tvdw_radius_q"
                 "\telectronegativity\telectronegativity_q"
                 "\tphase\tlattice\tspace_group\tdiscovery_year"
                 "\tdiscovery_q\tdiscovered_by\tconfiguration\n";
    for (const Element* e : get_table()) {
        std::cout << e->number << '\t' << e->symbol << '\t'
                  << clean(e->get_property(P_NAME).value.c_str());
        put_float(*e, P_ATOMIC_MASS);
        put_float(*e, P_MELTING_POINT);
        put_float(*e, P_BOILING_POINT);
        put_float(*e, P_FUSION_HEAT);
        put_float(*e, P_VAPORIZATION_HEAT);
        put_float(*e, P_SPECIFIC_HEAT);
        put_float(*e, P_THERMAL_CONDUCTIVITY);
        put_float(*e, P_DENSITY_SOLID);
        put_float(*e, P_DENSITY_LIQUID);
        put_float(*e, P_DENSITY_GAS);
        put_float(*e, P_ATOMIC_RADIUS);
        put_float(*e, P_COVALENT_RADIUS);
        put_float(*e, P_VAN_DER_WAALS_RADIUS);
        put_float(*e, P_ELECTRONEGATIVITY);

        const Phase& ph = e->get_property(P_PHASE);
        std::cout << '\t' << (ph.has_value() ? std::to_string(ph.value) : "");
        const LatticeType& lt = e->get_property(P_LATTICE_TYPE);
        std::cout << '\t' << (lt.has_value() ? std::to_string(lt.value) : "");
        const Int& sg = e->get_property(P_SPACE_GROUP);
        std::cout << '\t' << (sg.has_value() ? std::to_string(sg.value) : "");
        const Event& ev = e->get_property(P_DISCOVERY);
        std::cout << '\t' << (ev.has_value() ? std::to_string(ev.when) : "")
                  << '\t' << static_cast<int>(ev.qualifier);
        const Message& by = e->get_property(P_DISCOVERED_BY);
        std::cout << '\t' << (by.has_value() ? clean(by.value.c_str()) : "");
        const String& cfg = e->get_property(P_CONFIGURATION);
        std::cout << '\t' << (cfg.has_value() ? clean(cfg.value.c_str()) : "");
        std::cout << '\n';
    }
    return 0;
}
