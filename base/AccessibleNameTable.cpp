#include "base/AccessibleNameTable.h"

#include <QtGlobal>

// Signs are named in the notation's own terms, a composite sign by its parts in the order a
// cantor reads them ("ολίγον με υψηλή"), a modal signature by its mode and note, a tool key by
// what it does. Where a name rests on a reading that is not certain, the row says so.
const std::vector<AccessibleNameRow> &accessibleNameTable() {
    static const std::vector<AccessibleNameRow> rows = {
        // The sign keyboard page
        {"Panel1", QT_TRANSLATE_NOOP("AccessibleNames", "Πληκτρολόγιο σημαδιών")},

        // Ison letters: the note the ison is held on
        {"PanelIson1", QT_TRANSLATE_NOOP("AccessibleNames", "Γράμματα ίσου")},
        {"k3", QT_TRANSLATE_NOOP("AccessibleNames", "ίσον Βου")},
        {"k2", QT_TRANSLATE_NOOP("AccessibleNames", "ίσον Πα")},
        {"k1", QT_TRANSLATE_NOOP("AccessibleNames", "ίσον Νη")},
        {"k6", QT_TRANSLATE_NOOP("AccessibleNames", "ίσον Κε")},
        {"k5", QT_TRANSLATE_NOOP("AccessibleNames", "ίσον Δι")},
        {"k4", QT_TRANSLATE_NOOP("AccessibleNames", "ίσον Γα")},
        // Uncertain: the tile reads (Μ), which names no note; what the letter stands for (perhaps
        // the μονωδία, no ison at all) is not certain, so the key is named by its letter
        {"k8", QT_TRANSLATE_NOOP("AccessibleNames", "ίσον Μ")},
        {"k7", QT_TRANSLATE_NOOP("AccessibleNames", "ίσον Ζω")},

        // Dieses and yfeses, and the toggles of four pop-up groups
        {"Panelyfesi", QT_TRANSLATE_NOOP("AccessibleNames", "Διέσεις και υφέσεις")},
        {"sa1", QT_TRANSLATE_NOOP("AccessibleNames", "απλή δίεση")},
        {"enallagihfeseis",
         QT_TRANSLATE_NOOP("AccessibleNames",
                           "Άνοιγμα ή κλείσιμο περισσότερων διέσεων και υφέσεων")},
        {"sa2", QT_TRANSLATE_NOOP("AccessibleNames", "μονόγραμμη δίεση")},
        {"enallaghvellh", QT_TRANSLATE_NOOP("AccessibleNames", "Άνοιγμα ή κλείσιμο βελών")},
        {"sa5", QT_TRANSLATE_NOOP("AccessibleNames", "μονόγραμμη ύφεση")},
        {"sa4", QT_TRANSLATE_NOOP("AccessibleNames", "απλή ύφεση")},
        {"enallagifthores", QT_TRANSLATE_NOOP("AccessibleNames", "Άνοιγμα ή κλείσιμο φθορών")},
        {"enallaghentash", QT_TRANSLATE_NOOP("AccessibleNames", "Άνοιγμα ή κλείσιμο έντασης")},

        // Tempo (αγωγή), and the toggle of the asterisks
        {"PanelxronikiAgogi1", QT_TRANSLATE_NOOP("AccessibleNames", "Χρονική αγωγή")},
        {"x8", QT_TRANSLATE_NOOP("AccessibleNames", "αγωγή πολύ αργή")},
        {"x10", QT_TRANSLATE_NOOP("AccessibleNames", "αγωγή αργή")},
        {"x9", QT_TRANSLATE_NOOP("AccessibleNames", "αγωγή αργότερη")},
        {"x11", QT_TRANSLATE_NOOP("AccessibleNames", "αγωγή μέτρια")},
        {"x14", QT_TRANSLATE_NOOP("AccessibleNames", "αγωγή πολύ γοργή")},
        {"x12", QT_TRANSLATE_NOOP("AccessibleNames", "αγωγή γοργή")},
        {"x13", QT_TRANSLATE_NOOP("AccessibleNames", "αγωγή γοργότερη")},
        {"enallagi_asterakia",
         QT_TRANSLATE_NOOP("AccessibleNames", "Άνοιγμα ή κλείσιμο αστερίσκων")},

        // Descending signs, second set
        {"PanelKatavasi2", QT_TRANSLATE_NOOP("AccessibleNames", "Σημάδια καθόδου, δεύτερη σειρά")},
        {"e9", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με απόστροφο")},
        {"e11", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με ελαφρόν")},
        {"e13", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με ελαφρόν και απόστροφο")},
        {"e12", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με κέντημα από κάτω")},
        // Uncertain: drawn as c8 of the first set is; how the two signs differ is not known here
        {"d3", QT_TRANSLATE_NOOP("AccessibleNames", "χαμηλή με υπορροή")},
        {"d4", QT_TRANSLATE_NOOP("AccessibleNames", "χαμηλή με κρατημοϋπόρροον")},
        {"d5", QT_TRANSLATE_NOOP("AccessibleNames", "χαμηλή με δύο αποστρόφους συνδέσμους")},
        {"d6", QT_TRANSLATE_NOOP("AccessibleNames", "χαμηλή με υπορροή και απόστροφο")},
        {"d2", QT_TRANSLATE_NOOP("AccessibleNames", "δύο χαμηλές")},
        {"d8", QT_TRANSLATE_NOOP("AccessibleNames", "δύο χαμηλές με απόστροφο")},
        {"d7", QT_TRANSLATE_NOOP("AccessibleNames", "δύο χαμηλές με ελαφρόν")},
        {"d9", QT_TRANSLATE_NOOP("AccessibleNames", "δύο χαμηλές με υπορροή")},
        {"d12", QT_TRANSLATE_NOOP("AccessibleNames", "τρεις χαμηλές")},
        {"f3", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με χαμηλή")},
        {"d10", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με δύο χαμηλές")},
        {"d11", QT_TRANSLATE_NOOP("AccessibleNames", "δύο χαμηλές με κλάσμα")},

        // Descending signs
        {"PanelKatavasi1", QT_TRANSLATE_NOOP("AccessibleNames", "Σημάδια καθόδου")},
        {"c1", QT_TRANSLATE_NOOP("AccessibleNames", "απόστροφος")},
        {"c2", QT_TRANSLATE_NOOP("AccessibleNames", "δύο απόστροφοι σύνδεσμοι")},
        {"c3", QT_TRANSLATE_NOOP("AccessibleNames", "ελαφρόν")},
        {"c4", QT_TRANSLATE_NOOP("AccessibleNames", "ελαφρόν με απόστροφο")},
        {"c9", QT_TRANSLATE_NOOP("AccessibleNames", "υπορροή")},
        {"c10", QT_TRANSLATE_NOOP("AccessibleNames", "κρατημοϋπόρροον")},
        {"c11", QT_TRANSLATE_NOOP("AccessibleNames", "δύο υπορροές")},
        {"c12", QT_TRANSLATE_NOOP("AccessibleNames", "υπορροή με κέντημα")},
        {"c5", QT_TRANSLATE_NOOP("AccessibleNames", "χαμηλή")},
        {"c6", QT_TRANSLATE_NOOP("AccessibleNames", "χαμηλή με απόστροφο")},
        {"c7", QT_TRANSLATE_NOOP("AccessibleNames", "χαμηλή με ελαφρόν")},
        // Uncertain: drawn as d3 of the second set is; how the two signs differ is not known here
        {"c8", QT_TRANSLATE_NOOP("AccessibleNames", "χαμηλή με υπορροή")},
        {"c13", QT_TRANSLATE_NOOP("AccessibleNames", "βαρεία")},
        // Uncertain: the short bar over the vareia is read as an oligon
        {"c14", QT_TRANSLATE_NOOP("AccessibleNames", "βαρεία με ολίγον")},
        {"d1", QT_TRANSLATE_NOOP("AccessibleNames", "απόστροφος με κέντημα")},
        {"f2", QT_TRANSLATE_NOOP("AccessibleNames", "πίασμα")},

        // Further signs: most of them an oligon carrying a sign, with kentimata at its end
        {"PanelLoipa", QT_TRANSLATE_NOOP("AccessibleNames", "Λοιπά σημάδια")},
        {"e5", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με απόστροφο και κεντήματα")},
        {"e2", QT_TRANSLATE_NOOP("AccessibleNames", "αντικένωμα")},
        {"e1", QT_TRANSLATE_NOOP("AccessibleNames", "κύλισμα")},
        {"e7", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με ελαφρόν και κεντήματα")},
        {"e4", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με πεταστή και κεντήματα")},
        {"e10", QT_TRANSLATE_NOOP("AccessibleNames", "εκστρεπτόν")},
        {"e6", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με χαμηλή και κεντήματα")},
        {"e3", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με κεντήματα δύο φορές")},
        {"f1", QT_TRANSLATE_NOOP("AccessibleNames", "παρακάλεσμα")},
        {"e8", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με ολίγον και κεντήματα")},
        {"f4", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με υψηλή και κεντήματα στο τέλος")},
        // Uncertain: the red dot above the apostrofos is read as a στιγμή; what it marks is not
        // known here
        {"f5", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με απόστροφο, στιγμή και κεντήματα")},

        // Ascending signs. An ypsili stands at the right end of its oligon or petasti unless the
        // name
        // says otherwise; a kentima or kentimata named without a place stand above, at the left.
        {"Panelanavasi1", QT_TRANSLATE_NOOP("AccessibleNames", "Σημάδια ανόδου")},
        {"a15", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με κέντημα από πάνω")},
        {"a7", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με κέντημα από κάτω")},
        {"a6", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με κέντημα στο δεξί άκρο")},
        {"a1", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον")},
        {"a4", QT_TRANSLATE_NOOP("AccessibleNames", "κέντημα")},
        {"a3", QT_TRANSLATE_NOOP("AccessibleNames", "κεντήματα")},
        {"a8", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με κεντήματα από κάτω")},
        {"b1", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με κεντήματα και υψηλή")},
        {"a16", QT_TRANSLATE_NOOP("AccessibleNames", "πεταστή με κέντημα από πάνω")},
        {"a5", QT_TRANSLATE_NOOP("AccessibleNames", "πεταστή με κεντήματα")},
        {"a2", QT_TRANSLATE_NOOP("AccessibleNames", "πεταστή με κέντημα από κάτω")},
        {"b2", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με υψηλή και κεντήματα από κάτω")},
        // Uncertain: a small ypsili beneath the oligon (the purple tiles); named by its place, its
        // use is not known here
        {"a14", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με υψηλή από κάτω, δεξιά")},
        // Uncertain: as a14
        {"a13", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με υψηλή από κάτω, στη μέση")},
        // Uncertain: as a14
        {"a12", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με υψηλή από κάτω, αριστερά")},
        {"a9", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με κεντήματα από πάνω")},
        {"b4", QT_TRANSLATE_NOOP("AccessibleNames", "πεταστή με υψηλή και κέντημα από κάτω")},
        {"b6", QT_TRANSLATE_NOOP("AccessibleNames", "πεταστή με υψηλή στη μέση")},
        {"b3", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με υψηλή και κέντημα από κάτω")},
        {"b5", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με υψηλή στη μέση")},
        {"a18", QT_TRANSLATE_NOOP("AccessibleNames", "πεταστή με υψηλή αριστερά")},
        {"a20", QT_TRANSLATE_NOOP("AccessibleNames", "πεταστή με υψηλή")},
        {"a17", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με υψηλή αριστερά")},
        {"a19", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με υψηλή")},

        // Expression signs, second set. A white (hollow) part is drawn as an outline in the
        // picture.
        {"PanelPoiotitas2",
         QT_TRANSLATE_NOOP("AccessibleNames", "Σημάδια ποιότητας, δεύτερη σειρά")},
        {"g14", QT_TRANSLATE_NOOP("AccessibleNames", "τρομικόν")},
        {"g13", QT_TRANSLATE_NOOP("AccessibleNames", "υπορροή")},
        // Uncertain: what the white oligon stands for is not known here; named by what the key
        // shows
        {"g24", QT_TRANSLATE_NOOP("AccessibleNames", "απόστροφος πάνω από λευκό ολίγον")},
        {"g20", QT_TRANSLATE_NOOP("AccessibleNames", "σύρμα")},
        // Uncertain: as g24
        {"g3", QT_TRANSLATE_NOOP("AccessibleNames", "λευκό ολίγον με μαύρο άκρο")},
        {"g25", QT_TRANSLATE_NOOP("AccessibleNames", "ουράνισμα")},
        {"g22", QT_TRANSLATE_NOOP("AccessibleNames", "σύναγμα")},
        {"g23", QT_TRANSLATE_NOOP("AccessibleNames", "δύο απόστροφοι σύνδεσμοι")},

        // Bar lines and measures
        {"Paneldiastoles", QT_TRANSLATE_NOOP("AccessibleNames", "Διαστολές και μέτρα")},
        {"di2", QT_TRANSLATE_NOOP("AccessibleNames", "δίσημο μέτρο")},
        // Uncertain: the key shows all three bar lines; which one it enters, and what the line
        // beneath stands for, is not known here
        {"di3",
         QT_TRANSLATE_NOOP("AccessibleNames", "διαστολές απλή, διπλή και θέσεως, πάνω από γραμμή")},
        // Uncertain: as di3
        {"di4", QT_TRANSLATE_NOOP("AccessibleNames", "διαστολές απλή, διπλή και θέσεως")},
        {"di1", QT_TRANSLATE_NOOP("AccessibleNames", "τρίσημο μέτρο")},
        {"di5", QT_TRANSLATE_NOOP("AccessibleNames", "τετράσημο μέτρο")},
        {"di6", QT_TRANSLATE_NOOP("AccessibleNames",
                                  "Άνοιγμα ή κλείσιμο μέτρων πεντάσημου έως οκτάσημου")},

        // Martyries, the notes' letters
        {"PanelMartyries1", QT_TRANSLATE_NOOP("AccessibleNames", "Μαρτυρίες, φθόγγοι")},
        {"m1", QT_TRANSLATE_NOOP("AccessibleNames", "μαρτυρία Νη")},
        {"m3", QT_TRANSLATE_NOOP("AccessibleNames", "μαρτυρία Βου")},
        {"m2", QT_TRANSLATE_NOOP("AccessibleNames", "μαρτυρία Πα")},
        {"m5", QT_TRANSLATE_NOOP("AccessibleNames", "μαρτυρία Δι")},
        {"m6", QT_TRANSLATE_NOOP("AccessibleNames", "μαρτυρία Κε")},
        {"m4", QT_TRANSLATE_NOOP("AccessibleNames", "μαρτυρία Γα")},
        {"m7", QT_TRANSLATE_NOOP("AccessibleNames", "μαρτυρία Ζω")},
        // Uncertain: the short slanting stroke is read as the κεραία that marks a note of the upper
        // octave
        {"m8", QT_TRANSLATE_NOOP("AccessibleNames", "κεραία άνω διαπασών")},

        // Ison letters, second set
        {"PanelIson2", QT_TRANSLATE_NOOP("AccessibleNames", "Γράμματα ίσου, δεύτερη σειρά")},
        {"l3", QT_TRANSLATE_NOOP("AccessibleNames", "ίσον κάτω Κε")},
        {"l2", QT_TRANSLATE_NOOP("AccessibleNames", "ίσον κάτω Δι")},
        {"l1", QT_TRANSLATE_NOOP("AccessibleNames", "ίσον άνω Ζω")},

        // Ascending signs, second set: two or three ypsilis
        {"Panelanavasi2", QT_TRANSLATE_NOOP("AccessibleNames", "Σημάδια ανόδου, δεύτερη σειρά")},
        // Uncertain: drawn as b1 of the first set is, where the rest of this set carries two or
        // three ypsilis; how they differ is not known here
        {"b9", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με κεντήματα και υψηλή")},
        {"b14", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με κέντημα και υψηλή")},
        {"b12",
         QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με δύο υψηλές και κεντήματα από κάτω")},
        // Uncertain: drawn as b18 is, a little smaller; how the two differ is not known here
        {"b7", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με τρεις υψηλές")},
        {"b10", QT_TRANSLATE_NOOP("AccessibleNames", "πεταστή με κεντήματα και υψηλή")},
        {"b13", QT_TRANSLATE_NOOP("AccessibleNames", "πεταστή με κέντημα και υψηλή")},
        // Uncertain: drawn as b19 is, a little smaller; how the two differ is not known here
        {"b8", QT_TRANSLATE_NOOP("AccessibleNames", "πεταστή με τρεις υψηλές")},
        {"b15",
         QT_TRANSLATE_NOOP("AccessibleNames", "πεταστή με δύο υψηλές και κεντήματα από κάτω")},
        // Uncertain: as b7
        {"b18", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με τρεις υψηλές")},
        // Uncertain: as b8
        {"b19", QT_TRANSLATE_NOOP("AccessibleNames", "πεταστή με τρεις υψηλές")},
        {"b11", QT_TRANSLATE_NOOP("AccessibleNames", "πεταστή με δύο υψηλές")},
        {"b17", QT_TRANSLATE_NOOP("AccessibleNames", "πεταστή με δύο υψηλές και κέντημα από κάτω")},
        {"b20", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με δύο υψηλές")},
        {"b16", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον με δύο υψηλές και κέντημα από κάτω")},
        {"b21", QT_TRANSLATE_NOOP("AccessibleNames", "υψηλή")},

        // The set buttons, named by what they show instead
        {"enallagianavasi", QT_TRANSLATE_NOOP("AccessibleNames", "Άλλη σειρά σημαδιών ανόδου")},
        {"enallagiIson", QT_TRANSLATE_NOOP("AccessibleNames", "Άλλη σειρά γραμμάτων ίσου")},
        {"enallagiMartyries", QT_TRANSLATE_NOOP("AccessibleNames", "Άλλη σειρά μαρτυριών")},

        // Expression signs
        {"PanelPoiotitas1", QT_TRANSLATE_NOOP("AccessibleNames", "Σημάδια ποιότητας")},
        // Uncertain: what the white ypsili stands for is not known here; named by what the key
        // shows
        {"g6", QT_TRANSLATE_NOOP("AccessibleNames", "ολίγον κάτω από λευκή υψηλή")},
        // Uncertain: as g6
        {"g4", QT_TRANSLATE_NOOP("AccessibleNames", "πεταστή κάτω από λευκή υψηλή")},
        {"g15", QT_TRANSLATE_NOOP("AccessibleNames", "βαρεία")},
        {"g2", QT_TRANSLATE_NOOP("AccessibleNames", "αντικένωμα")},
        {"g1", QT_TRANSLATE_NOOP("AccessibleNames", "ψηφιστόν")},
        {"g11", QT_TRANSLATE_NOOP("AccessibleNames", "υφέν άνω")},
        {"g9", QT_TRANSLATE_NOOP("AccessibleNames", "υφέν κάτω")},
        // Uncertain: a wavy stroke with a curl at its right end; read as the αντικενοκύλισμα,
        // though a λύγισμα would fit the drawing too
        {"g7", QT_TRANSLATE_NOOP("AccessibleNames", "αντικενοκύλισμα")},
        {"CornerButton1", QT_TRANSLATE_NOOP("AccessibleNames", "Άλλη σειρά σημαδιών ποιότητας")},
        {"enallagikatavasi", QT_TRANSLATE_NOOP("AccessibleNames", "Άλλη σειρά σημαδιών καθόδου")},

        // Time signs: gorgon and its kin, the dots that lengthen a note, breath marks
        {"Panelgorgo", QT_TRANSLATE_NOOP("AccessibleNames", "Χρονικά σημάδια")},
        // Uncertain: drawn as xr26 is; which of the trigorgon's notes the dot stands over is not
        // known here
        {"xr20", QT_TRANSLATE_NOOP("AccessibleNames", "τρίγοργον με στιγμή από πάνω")},
        // Uncertain: a line stepping up four times, read as a τετράγοργον
        {"xr25", QT_TRANSLATE_NOOP("AccessibleNames", "τετράγοργον")},
        {"xr24", QT_TRANSLATE_NOOP("AccessibleNames", "κορωνίς")},
        {"xr18", QT_TRANSLATE_NOOP("AccessibleNames", "τρίγοργον με στιγμή δεξιά")},
        // Uncertain: the dot's place follows the drawing, a dot above the digorgon's middle; the
        // font calls the sign dotted at the left, above
        {"xr19", QT_TRANSLATE_NOOP("AccessibleNames", "δίγοργον με στιγμή στη μέση")},
        {"xr16", QT_TRANSLATE_NOOP("AccessibleNames", "δίγοργον με στιγμή δεξιά")},
        {"xr4", QT_TRANSLATE_NOOP("AccessibleNames", "γοργόν με στιγμή δεξιά")},
        {"xr17", QT_TRANSLATE_NOOP("AccessibleNames", "τρίγοργον με στιγμή αριστερά")},
        // Uncertain: as xr20
        {"xr26", QT_TRANSLATE_NOOP("AccessibleNames", "τρίγοργον με στιγμή από πάνω")},
        {"kar7", QT_TRANSLATE_NOOP("AccessibleNames", "κόμμα")},
        {"kar5", QT_TRANSLATE_NOOP("AccessibleNames", "σταυρός")},
        {"xr1", QT_TRANSLATE_NOOP("AccessibleNames", "γοργόν από πάνω")},
        {"xr5", QT_TRANSLATE_NOOP("AccessibleNames", "δίγοργον")},
        {"xr13", QT_TRANSLATE_NOOP("AccessibleNames", "δίγοργον με στιγμή αριστερά")},
        {"xr15", QT_TRANSLATE_NOOP("AccessibleNames", "τρίγοργον")},
        {"xr14", QT_TRANSLATE_NOOP("AccessibleNames", "τριπλή")},
        // Uncertain: the bracket of a tempo sign without its χ; what the editor makes of it is not
        // known here
        {"xr6", QT_TRANSLATE_NOOP("AccessibleNames", "αγκύλη αγωγής αργής")},
        // Uncertain: as xr6
        {"xr7", QT_TRANSLATE_NOOP("AccessibleNames", "αγκύλη αγωγής αργότερης")},
        {"xr12", QT_TRANSLATE_NOOP("AccessibleNames", "διπλή")},
        {"xr11", QT_TRANSLATE_NOOP("AccessibleNames", "απλή")},
        {"xr10", QT_TRANSLATE_NOOP("AccessibleNames", "κλάσμα από κάτω")},
        {"xr9", QT_TRANSLATE_NOOP("AccessibleNames", "κλάσμα από πάνω")},
        {"xr2", QT_TRANSLATE_NOOP("AccessibleNames", "γοργόν από κάτω")},
        {"xr3", QT_TRANSLATE_NOOP("AccessibleNames", "γοργόν με στιγμή αριστερά")},
        // Uncertain: as xr6
        {"xr8", QT_TRANSLATE_NOOP("AccessibleNames", "αγκύλη αγωγής πολύ αργής")},

        // Martyries, the signs beneath the letters
        {"PanelMartyries2", QT_TRANSLATE_NOOP("AccessibleNames", "Μαρτυρίες, σημεία")},
        {"o1", QT_TRANSLATE_NOOP("AccessibleNames", "σημείο μαρτυρίας α' ήχου")},
        {"o3", QT_TRANSLATE_NOOP("AccessibleNames", "σημείο μαρτυρίας λέγετος")},
        {"o2", QT_TRANSLATE_NOOP("AccessibleNames", "άλλο σημείο μαρτυρίας α' ήχου")},
        {"o6", QT_TRANSLATE_NOOP("AccessibleNames", "σημείο μαρτυρίας β' ήχου")},
        // Uncertain: the two dots beside a martyria sign; read as the dots, not as the time sign
        // διπλή
        {"o5", QT_TRANSLATE_NOOP("AccessibleNames", "δύο στιγμές μαρτυρίας")},
        {"o4", QT_TRANSLATE_NOOP("AccessibleNames", "σημείο μαρτυρίας τριφωνίας")},
        {"o8", QT_TRANSLATE_NOOP("AccessibleNames", "διατονική φθορά Δι")},
        {"o7", QT_TRANSLATE_NOOP("AccessibleNames", "σημείο μαρτυρίας βαρέος ήχου")},
        // Uncertain: named as the font names the sign (a circle and slanting line with a small
        // cross)
        {"o9", QT_TRANSLATE_NOOP("AccessibleNames", "φθορά σκληρού διατόνου Δι")},

        // The tool column: the editor gives its command keys their meaning, and the symbols under
        // them tell the user which is which; where a key's action is not known here, it is named by
        // its
        // symbol.
        {"Panelgrammiergaleion", QT_TRANSLATE_NOOP("AccessibleNames", "Γραμμή εργαλείων")},
        {"SpeedButton35", QT_TRANSLATE_NOOP("AccessibleNames", "Διαγραφή")},
        // Uncertain: the cursor page's large left arrow sends the same word; back is our reading of
        // it
        {"SpeedButton25", QT_TRANSLATE_NOOP("AccessibleNames", "Δρομέας πίσω")},
        {"move_client", QT_TRANSLATE_NOOP("AccessibleNames", "Άνοιγμα πλήκτρων δρομέα")},
        // Uncertain: the cursor page's large right arrow sends the same word; forward is our
        // reading of it
        {"SpeedButton31", QT_TRANSLATE_NOOP("AccessibleNames", "Δρομέας εμπρός")},
        // Uncertain: named by its symbol
        {"SpeedButton14", QT_TRANSLATE_NOOP("AccessibleNames", "Πέντε γραμμές κειμένου")},
        {"off", QT_TRANSLATE_NOOP("AccessibleNames", "Έξοδος από το πρόγραμμα")},
        {"con_SpeedButton", QT_TRANSLATE_NOOP("AccessibleNames", "Νέα αναζήτηση διακομιστή")},
        // Uncertain: named by its symbol
        {"SpeedButton15",
         QT_TRANSLATE_NOOP("AccessibleNames", "Γραμμές κειμένου πάνω από πλαίσιο")},
        {"rythmiseisshow", QT_TRANSLATE_NOOP("AccessibleNames", "Άνοιγμα ρυθμίσεων")},
        // Uncertain: the key has no symbol of its own, at the lower end of the delete key's tile;
        // named by its place
        {"N5", QT_TRANSLATE_NOOP("AccessibleNames", "Πλήκτρο κάτω από τη διαγραφή")},
        // Uncertain: named by its symbol
        {"SpeedButton36",
         QT_TRANSLATE_NOOP("AccessibleNames", "Τέσσερις γραμμές κειμένου με σημάδι")},

        // The top-left block
        {"Panelkoumpiahxos", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχοι και ενδείξεις")},
        {"martyriesshow", QT_TRANSLATE_NOOP("AccessibleNames", "Άνοιγμα αρχικών μαρτυριών")},
        {"enallagiendikseis", QT_TRANSLATE_NOOP("AccessibleNames", "Άνοιγμα ή κλείσιμο ενδείξεων")},

        // Pop-up: fthores and chroes
        {"Panelfthores", QT_TRANSLATE_NOOP("AccessibleNames", "Φθορές και χρόες")},
        {"ft6", QT_TRANSLATE_NOOP("AccessibleNames", "διατονική φθορά Κε")},
        {"ft7", QT_TRANSLATE_NOOP("AccessibleNames", "διατονική φθορά Ζω")},
        {"ft8", QT_TRANSLATE_NOOP("AccessibleNames", "διατονική φθορά άνω Νη")},
        {"ft5", QT_TRANSLATE_NOOP("AccessibleNames", "διατονική φθορά Δι")},
        // Uncertain: the font calls it the fthora or yfesis of a quarter tone
        {"ft13", QT_TRANSLATE_NOOP("AccessibleNames", "εναρμόνια φθορά")},
        {"ft14", QT_TRANSLATE_NOOP("AccessibleNames", "χρόα ζυγός")},
        {"ft15", QT_TRANSLATE_NOOP("AccessibleNames", "χρόα κλιτόν")},
        {"ft3", QT_TRANSLATE_NOOP("AccessibleNames", "διατονική φθορά Βου")},
        {"ft2", QT_TRANSLATE_NOOP("AccessibleNames", "διατονική φθορά Πα")},
        {"ft1", QT_TRANSLATE_NOOP("AccessibleNames", "διατονική φθορά κάτω Νη")},
        // Uncertain: named as the font names it; a cantor may call it by the note it stands on
        {"ft11", QT_TRANSLATE_NOOP("AccessibleNames", "φθορά μαλακού χρώματος διφωνίας")},
        {"ft10", QT_TRANSLATE_NOOP("AccessibleNames", "φθορά νενανώ")},
        // Uncertain: as ft11
        {"ft9", QT_TRANSLATE_NOOP("AccessibleNames", "φθορά σκληρού χρώματος συναφής")},
        // Uncertain: the font calls it the fthora νανά; νανά is sung on Γα
        {"ft4", QT_TRANSLATE_NOOP("AccessibleNames", "διατονική φθορά Γα")},
        {"ft21", QT_TRANSLATE_NOOP("AccessibleNames", "χρόα σπάθη")},
        {"ft18", QT_TRANSLATE_NOOP("AccessibleNames", "γενική ύφεση")},
        {"ft17", QT_TRANSLATE_NOOP("AccessibleNames", "γενική δίεση")},
        // Uncertain: as ft11
        {"ft12", QT_TRANSLATE_NOOP("AccessibleNames", "φθορά μαλακού χρώματος μονοφωνίας")},
        {"ft16", QT_TRANSLATE_NOOP("AccessibleNames", "φθορά σκληρού χρώματος")},

        // Pop-up: measures of five to eight beats
        {"Panelmetra", QT_TRANSLATE_NOOP("AccessibleNames", "Μέτρα πεντάσημο έως οκτάσημο")},
        {"dm16", QT_TRANSLATE_NOOP("AccessibleNames", "οκτάσημο μέτρο")},
        {"dm15", QT_TRANSLATE_NOOP("AccessibleNames", "επτάσημο μέτρο")},
        {"dm14", QT_TRANSLATE_NOOP("AccessibleNames", "εξάσημο μέτρο")},
        {"dm13", QT_TRANSLATE_NOOP("AccessibleNames", "πεντάσημο μέτρο")},

        // Pop-up: asterisks
        {"Panelasterakia", QT_TRANSLATE_NOOP("AccessibleNames", "Αστερίσκοι")},
        // Uncertain: the key has no symbol of its own, a strip between the scissors and the first
        // asterisk; named by its place
        {"SpeedButton11", QT_TRANSLATE_NOOP("AccessibleNames", "Πλήκτρο κάτω από το ψαλίδι")},
        // Uncertain: named by its symbol
        {"par4", QT_TRANSLATE_NOOP("AccessibleNames", "ψαλίδι")},
        {"par3", QT_TRANSLATE_NOOP("AccessibleNames", "αστερίσκος 2")},
        {"par1", QT_TRANSLATE_NOOP("AccessibleNames", "αστερίσκος")},
        {"par2", QT_TRANSLATE_NOOP("AccessibleNames", "αστερίσκος 1")},

        // Pop-up: indications. Each is a note's letter over the left or right end of a hooked line,
        // or
        // under its middle; what the line marks is not known here, so they are named by note and
        // place.
        {"Panelendikseis", QT_TRANSLATE_NOOP("AccessibleNames", "Ενδείξεις")},
        {"en2", QT_TRANSLATE_NOOP("AccessibleNames", "ένδειξη Πα αριστερά")},
        {"en3", QT_TRANSLATE_NOOP("AccessibleNames", "ένδειξη Βου αριστερά")},
        {"en4", QT_TRANSLATE_NOOP("AccessibleNames", "ένδειξη Γα αριστερά")},
        {"en5", QT_TRANSLATE_NOOP("AccessibleNames", "ένδειξη Δι αριστερά")},
        {"en6", QT_TRANSLATE_NOOP("AccessibleNames", "ένδειξη Κε αριστερά")},
        {"en8", QT_TRANSLATE_NOOP("AccessibleNames", "ένδειξη Δι από κάτω")},
        {"en7", QT_TRANSLATE_NOOP("AccessibleNames", "ένδειξη Ζω αριστερά")},
        {"en15", QT_TRANSLATE_NOOP("AccessibleNames", "ένδειξη Ζω δεξιά")},
        {"en13", QT_TRANSLATE_NOOP("AccessibleNames", "ένδειξη Δι δεξιά")},
        {"en10", QT_TRANSLATE_NOOP("AccessibleNames", "ένδειξη Πα δεξιά")},
        {"en11", QT_TRANSLATE_NOOP("AccessibleNames", "ένδειξη Βου δεξιά")},
        {"en9", QT_TRANSLATE_NOOP("AccessibleNames", "ένδειξη Νη δεξιά")},
        {"en16", QT_TRANSLATE_NOOP("AccessibleNames", "ένδειξη Πα από κάτω")},
        {"en14", QT_TRANSLATE_NOOP("AccessibleNames", "ένδειξη Κε δεξιά")},
        {"en12", QT_TRANSLATE_NOOP("AccessibleNames", "ένδειξη Γα δεξιά")},
        {"en1", QT_TRANSLATE_NOOP("AccessibleNames", "ένδειξη Νη αριστερά")},

        // Pop-up: more dieses and yfeses, two- and three-line
        {"Panelyfeseis2", QT_TRANSLATE_NOOP("AccessibleNames", "Περισσότερες διέσεις και υφέσεις")},
        {"ft20", QT_TRANSLATE_NOOP("AccessibleNames", "τρίγραμμη ύφεση")},
        {"ft_close",
         QT_TRANSLATE_NOOP("AccessibleNames", "Κλείσιμο περισσότερων διέσεων και υφέσεων")},
        {"sa6", QT_TRANSLATE_NOOP("AccessibleNames", "δίγραμμη ύφεση")},
        {"ft19", QT_TRANSLATE_NOOP("AccessibleNames", "τρίγραμμη δίεση")},
        {"sa3", QT_TRANSLATE_NOOP("AccessibleNames", "δίγραμμη δίεση")},

        // Pop-up: dynamics, as the words the picture shows
        {"Panelentasi", QT_TRANSLATE_NOOP("AccessibleNames", "Ένταση")},
        {"is6", QT_TRANSLATE_NOOP("AccessibleNames", "Ίσον δυνατά")},
        {"is7", QT_TRANSLATE_NOOP("AccessibleNames", "Μονωδία")},
        {"is5", QT_TRANSLATE_NOOP("AccessibleNames", "Ίσον κανονικά")},
        {"is4", QT_TRANSLATE_NOOP("AccessibleNames", "Ίσον σιγά")},
        {"is3", QT_TRANSLATE_NOOP("AccessibleNames", "Δυνατά")},
        {"is2", QT_TRANSLATE_NOOP("AccessibleNames", "Κανονικά")},
        {"is1", QT_TRANSLATE_NOOP("AccessibleNames", "Σιγά")},

        // Pop-up: arrows
        {"Panelpena", QT_TRANSLATE_NOOP("AccessibleNames", "Βέλη")},
        {"pen4", QT_TRANSLATE_NOOP("AccessibleNames", "βέλος κάτω σε παρένθεση")},
        {"pen3", QT_TRANSLATE_NOOP("AccessibleNames", "βέλος πάνω σε παρένθεση")},
        {"pen2", QT_TRANSLATE_NOOP("AccessibleNames", "βέλος κάτω")},
        {"pen1", QT_TRANSLATE_NOOP("AccessibleNames", "βέλος πάνω")},

        // The modal signatures page. A signature is named by its mode and its note; where one mode
        // has the same note twice, by the fthora or other sign that tells them apart.
        {"Panelmartyries", QT_TRANSLATE_NOOP("AccessibleNames", "Αρχικές μαρτυρίες")},
        {"Panelhxos_a", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος α'")},
        {"ark1", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος α', Πα")},
        {"ark2", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος α', Κε")},
        {"ark3", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος α', Κε, με φθορά Πα")},
        {"ark5", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος α', Κε, με φθορά σκληρού χρώματος")},
        // Uncertain: the key shows the text α'. and no opening sign; read as the mode written in
        // letters
        {"ark4", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος α' σε γράμματα, με φθορά Πα")},
        // Uncertain: the long stroke after Πα is read as an oligon
        {"ark6",
         QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος α', Πα, και ολίγον με φθορά σκληρού χρώματος")},
        {"Panelhxos_b", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος β'")},
        {"ark7", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος β', Δι")},
        {"ark8", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος β', Βου, με φθορά σκληρού χρώματος")},
        // Uncertain: the small ring between two curls is read as the ημίφωνον, as the font names it
        {"ark10", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος β', Βου, με ημίφωνο")},
        {"ark11", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος β', Πα")},
        // Uncertain: the curled β with its signs above and below and no opening sign; read as the
        // mode written in a letter
        {"ark9", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος β' σε γράμμα")},
        {"Panelhxos_c", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος γ'")},
        {"ark12", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος γ', Γα")},
        {"ark13", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος γ' σε γράμματα, Γα")},
        // Uncertain: the dotted upright strokes are read as kentimata and the stroke that turns
        // back as an εκστρεπτόν
        {"ark14", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος γ', Γα, με κεντήματα και εκστρεπτόν")},
        {"ark15", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος γ', Γα, με εναρμόνια φθορά")},
        {"Panelhxos_d", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος δ'")},
        {"ark16", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος δ', Δι")},
        {"ark17", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος δ', Πα")},
        // Uncertain: the opening sign and a stroke that turns back, no note
        {"ark18", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος δ', χωρίς φθόγγο")},
        {"ark19", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος λέγετος, Βου")},
        {"ark20", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος δ', Βου")},
        {"ark21", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος δ', Δι, με φθορά σκληρού χρώματος")},
        {"ark23", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος δ', Δι, με φθορά νενανώ")},
        {"ark22", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος δ' σε γράμματα, Δι, με δίεση")},
        {"Panelhxos_pla", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος πλάγιος του α'")},
        {"ark24", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος πλάγιος του α', Πα")},
        {"ark25", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος πλάγιος του α', Κε")},
        {"ark26", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος πλάγιος του α', Πα και Κε")},
        {"ark27", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος πλάγιος του α', Πα, με φθορά Κε")},
        {"Panelhxos_plb", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος πλάγιος του β'")},
        {"ark28", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος πλάγιος του β', Πα")},
        // Uncertain: no note; named by its fthora
        {"ark29", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος πλάγιος του β', με φθορά νενανώ")},
        {"ark30", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος πλάγιος του β', Βου")},
        {"ark31", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος πλάγιος του β', Δι")},
        {"ark32", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος πλάγιος του β', Κε")},
        {"ark33", QT_TRANSLATE_NOOP("AccessibleNames",
                                    "Ήχος πλάγιος του β', Πα, με φθορά σκληρού χρώματος")},
        {"ark34", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος πλάγιος του β', Νη")},
        // Uncertain: the base stroke rising into a hook before Νη is named by its shape
        {"ark35", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος πλάγιος του β', Νη, με άγκιστρο")},
        {"Panelhxos_varys", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος βαρύς")},
        {"ark36", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος βαρύς, Γα")},
        {"ark37", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος βαρύς, Ζω, με δίεση")},
        // Uncertain: no note; named by its fthora
        {"ark38", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος βαρύς, με φθορά Κε")},
        {"ark39", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος βαρύς, Ζω")},
        // Uncertain: no note; the small zigzag is read as a ξηρόν κλάσμα
        {"ark40", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος βαρύς, με ξηρόν κλάσμα")},
        // Uncertain: the second opening sign, a small z over the mode's sign, is read as βαρύς from
        // Ζω; the base stroke is named by where it rises into its hook
        {"ark41", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος βαρύς από Ζω, άγκιστρο στη μέση")},
        // Uncertain: as ark41
        {"ark42", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος βαρύς από Ζω, άγκιστρο δεξιά")},
        // Uncertain: as ark41
        {"ark43", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος βαρύς από Ζω, άγκιστρο αριστερά")},
        {"Panelhxos_pld", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος πλάγιος του δ'")},
        {"ark44", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος πλάγιος του δ', Νη")},
        {"ark46", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος πλάγιος του δ', Γα")},
        {"ark47", QT_TRANSLATE_NOOP("AccessibleNames",
                                    "Ήχος πλάγιος του δ', Νη, με άγκιστρο και εναρμόνια φθορά")},
        {"ark48", QT_TRANSLATE_NOOP("AccessibleNames",
                                    "Ήχος πλάγιος του δ', Νη, με άγκιστρο και φθορά νενανώ")},
        // Uncertain: a short rising stroke under a small loop, no note
        {"ark45", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος πλάγιος του δ', χωρίς φθόγγο")},

        // The mode strip: the words and numbers of a mode's name, entered one by one
        {"mh3", QT_TRANSLATE_NOOP("AccessibleNames", "αριθμός ήχου α'")},
        {"mh7", QT_TRANSLATE_NOOP("AccessibleNames", "λέξη βαρύς")},
        {"mh6", QT_TRANSLATE_NOOP("AccessibleNames", "αριθμός ήχου δ'")},
        {"mh5", QT_TRANSLATE_NOOP("AccessibleNames", "αριθμός ήχου γ'")},
        {"mh4", QT_TRANSLATE_NOOP("AccessibleNames", "αριθμός ήχου β'")},
        {"mh2", QT_TRANSLATE_NOOP("AccessibleNames", "σημείο πλαγίου")},
        {"mh1", QT_TRANSLATE_NOOP("AccessibleNames", "λέξη Ήχος")},

        // The mode tabs, named as the modes they show
        {"hx1", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος α'")},
        {"hx2", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος β'")},
        {"hx3", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος γ'")},
        {"hx4", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος δ'")},
        {"hx5", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος πλάγιος του α'")},
        {"hx6", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος πλάγιος του β'")},
        {"hx7", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος βαρύς")},
        {"hx8", QT_TRANSLATE_NOOP("AccessibleNames", "Ήχος πλάγιος του δ'")},

        // The cursor page
        {"Panel4", QT_TRANSLATE_NOOP("AccessibleNames", "Πλήκτρα δρομέα")},
        {"SpeedButton10", QT_TRANSLATE_NOOP("AccessibleNames", "Δρομέας αριστερά")},
        // Uncertain: sends the tool column's cursor back key; see there
        {"moveL", QT_TRANSLATE_NOOP("AccessibleNames", "Δρομέας πίσω")},
        // Uncertain: sends the tool column's cursor forward key; see there
        {"moveR", QT_TRANSLATE_NOOP("AccessibleNames", "Δρομέας εμπρός")},
        {"SpeedButton7", QT_TRANSLATE_NOOP("AccessibleNames", "Δρομέας πάνω")},
        {"SpeedButton8", QT_TRANSLATE_NOOP("AccessibleNames", "Δρομέας δεξιά")},
        {"SpeedButton9", QT_TRANSLATE_NOOP("AccessibleNames", "Δρομέας κάτω")},

        // The settings page; its fields have no caption of their own
        {"Panel5", QT_TRANSLATE_NOOP("AccessibleNames", "Ρυθμίσεις")},
        {"Edit2", QT_TRANSLATE_NOOP("AccessibleNames", "Διεύθυνση διακομιστή")},
        {"Edit3", QT_TRANSLATE_NOOP("AccessibleNames", "Θύρα διακομιστή")},
        {"Memo1View", QT_TRANSLATE_NOOP("AccessibleNames", "Ημερολόγιο σύνδεσης")},
    };
    return rows;
}
