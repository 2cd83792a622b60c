<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="el">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Πληκτρολόγιο σημαδιών</source>
        <translation>Sign keyboard</translation>
    </message>
    <message>
        <source>Γράμματα ίσου</source>
        <translation>Ison letters</translation>
    </message>
    <message>
        <source>ίσον Βου</source>
        <translation>ison Vou</translation>
    </message>
    <message>
        <source>ίσον Πα</source>
        <translation>ison Pa</translation>
    </message>
    <message>
        <source>ίσον Νη</source>
        <translation>ison Ni</translation>
    </message>
    <message>
        <source>ίσον Κε</source>
        <translation>ison Ke</translation>
    </message>
    <message>
        <source>ίσον Δι</source>
        <translation>ison Di</translation>
    </message>
    <message>
        <source>ίσον Γα</source>
        <translation>ison Ga</translation>
    </message>
    <message>
        <source>ίσον Μ</source>
        <translation>ison M</translation>
    </message>
    <message>
        <source>ίσον Ζω</source>
        <translation>ison Zo</translation>
    </message>
    <message>
        <source>Διέσεις και υφέσεις</source>
        <translation>Dieses and yfeses</translation>
    </message>
    <message>
        <source>απλή δίεση</source>
        <translation>plain diesis</translation>
    </message>
    <message>
        <source>Άνοιγμα ή κλείσιμο περισσότερων διέσεων και υφέσεων</source>
        <translation>Open or close more dieses and yfeses</translation>
    </message>
    <message>
        <source>μονόγραμμη δίεση</source>
        <translation>one-line diesis</translation>
    </message>
    <message>
        <source>Άνοιγμα ή κλείσιμο βελών</source>
        <translation>Open or close the arrows</translation>
    </message>
    <message>
        <source>μονόγραμμη ύφεση</source>
        <translation>one-line yfesis</translation>
    </message>
    <message>
        <source>απλή ύφεση</source>
        <translation>plain yfesis</translation>
    </message>
    <message>
        <source>Άνοιγμα ή κλείσιμο φθορών</source>
        <translation>Open or close the fthores</translation>
    </message>
    <message>
        <source>Άνοιγμα ή κλείσιμο έντασης</source>
        <translation>Open or close the dynamics</translation>
    </message>
    <message>
        <source>Χρονική αγωγή</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>αγωγή πολύ αργή</source>
        <translation>very slow tempo</translation>
    </message>
    <message>
        <source>αγωγή αργή</source>
        <translation>slow tempo</translation>
    </message>
    <message>
        <source>αγωγή αργότερη</source>
        <translation>slower tempo</translation>
    </message>
    <message>
        <source>αγωγή μέτρια</source>
        <translation>moderate tempo</translation>
    </message>
    <message>
        <source>αγωγή πολύ γοργή</source>
        <translation>very quick tempo</translation>
    </message>
    <message>
        <source>αγωγή γοργή</source>
        <translation>quick tempo</translation>
    </message>
    <message>
        <source>αγωγή γοργότερη</source>
        <translation>quicker tempo</translation>
    </message>
    <message>
        <source>Άνοιγμα ή κλείσιμο αστερίσκων</source>
        <translation>Open or close the asterisks</translation>
    </message>
    <message>
        <source>Σημάδια καθόδου, δεύτερη σειρά</source>
        <translation>Descending signs, second set</translation>
    </message>
    <message>
        <source>ολίγον με απόστροφο</source>
        <translation>oligon with apostrofos</translation>
    </message>
    <message>
        <source>ολίγον με ελαφρόν</source>
        <translation>oligon with elafron</translation>
    </message>
    <message>
        <source>ολίγον με ελαφρόν και απόστροφο</source>
        <translation>oligon with elafron and apostrofos</translation>
    </message>
    <message>
        <source>ολίγον με κέντημα από κάτω</source>
        <translation>oligon with kentima below</translation>
    </message>
    <message>
        <source>χαμηλή με υπορροή</source>
        <translation>chamili with yporroi</translation>
    </message>
    <message>
        <source>χαμηλή με κρατημοϋπόρροον</source>
        <translation>chamili with kratimoyporroon</translation>
    </message>
    <message>
        <source>χαμηλή με δύο αποστρόφους συνδέσμους</source>
        <translation>chamili with two apostrofoi syndesmoi</translation>
    </message>
    <message>
        <source>χαμηλή με υπορροή και απόστροφο</source>
        <translation>chamili with yporroi and apostrofos</translation>
    </message>
    <message>
        <source>δύο χαμηλές</source>
        <translation>two chamilis</translation>
    </message>
    <message>
        <source>δύο χαμηλές με απόστροφο</source>
        <translation>two chamilis with apostrofos</translation>
    </message>
    <message>
        <source>δύο χαμηλές με ελαφρόν</source>
        <translation>two chamilis with elafron</translation>
    </message>
    <message>
        <source>δύο χαμηλές με υπορροή</source>
        <translation>two chamilis with yporroi</translation>
    </message>
    <message>
        <source>τρεις χαμηλές</source>
        <translation>three chamilis</translation>
    </message>
    <message>
        <source>ολίγον με χαμηλή</source>
        <translation>oligon with chamili</translation>
    </message>
    <message>
        <source>ολίγον με δύο χαμηλές</source>
        <translation>oligon with two chamilis</translation>
    </message>
    <message>
        <source>δύο χαμηλές με κλάσμα</source>
        <translation>two chamilis with klasma</translation>
    </message>
    <message>
        <source>Σημάδια καθόδου</source>
        <translation>Descending signs</translation>
    </message>
    <message>
        <source>απόστροφος</source>
        <translation>apostrofos</translation>
    </message>
    <message>
        <source>δύο απόστροφοι σύνδεσμοι</source>
        <translation>two apostrofoi syndesmoi</translation>
    </message>
    <message>
        <source>ελαφρόν</source>
        <translation>elafron</translation>
    </message>
    <message>
        <source>ελαφρόν με απόστροφο</source>
        <translation>elafron with apostrofos</translation>
    </message>
    <message>
        <source>υπορροή</source>
        <translation>yporroi</translation>
    </message>
    <message>
        <source>κρατημοϋπόρροον</source>
        <translation>kratimoyporroon</translation>
    </message>
    <message>
        <source>δύο υπορροές</source>
        <translation>two yporrois</translation>
    </message>
    <message>
        <source>υπορροή με κέντημα</source>
        <translation>yporroi with kentima</translation>
    </message>
    <message>
        <source>χαμηλή</source>
        <translation>chamili</translation>
    </message>
    <message>
        <source>χαμηλή με απόστροφο</source>
        <translation>chamili with apostrofos</translation>
    </message>
    <message>
        <source>χαμηλή με ελαφρόν</source>
        <translation>chamili with elafron</translation>
    </message>
    <message>
        <source>βαρεία</source>
        <translation>vareia</translation>
    </message>
    <message>
        <source>βαρεία με ολίγον</source>
        <translation>vareia with oligon</translation>
    </message>
    <message>
        <source>απόστροφος με κέντημα</source>
        <translation>apostrofos with kentima</translation>
    </message>
    <message>
        <source>πίασμα</source>
        <translation>piasma</translation>
    </message>
    <message>
        <source>Λοιπά σημάδια</source>
        <translation>Further signs</translation>
    </message>
    <message>
        <source>ολίγον με απόστροφο και κεντήματα</source>
        <translation>oligon with apostrofos and kentimata</translation>
    </message>
    <message>
        <source>αντικένωμα</source>
        <translation>antikenoma</translation>
    </message>
    <message>
        <source>κύλισμα</source>
        <translation>kylisma</translation>
    </message>
    <message>
        <source>ολίγον με ελαφρόν και κεντήματα</source>
        <translation>oligon with elafron and kentimata</translation>
    </message>
    <message>
        <source>ολίγον με πεταστή και κεντήματα</source>
        <translation>oligon with petasti and kentimata</translation>
    </message>
    <message>
        <source>εκστρεπτόν</source>
        <translation>ekstrepton</translation>
    </message>
    <message>
        <source>ολίγον με χαμηλή και κεντήματα</source>
        <translation>oligon with chamili and kentimata</translation>
    </message>
    <message>
        <source>ολίγον με κεντήματα δύο φορές</source>
        <translation>oligon with kentimata twice</translation>
    </message>
    <message>
        <source>παρακάλεσμα</source>
        <translation>parakalesma</translation>
    </message>
    <message>
        <source>ολίγον με ολίγον και κεντήματα</source>
        <translation>oligon with oligon and kentimata</translation>
    </message>
    <message>
        <source>ολίγον με υψηλή και κεντήματα στο τέλος</source>
        <translation>oligon with ypsili and kentimata at its end</translation>
    </message>
    <message>
        <source>ολίγον με απόστροφο, στιγμή και κεντήματα</source>
        <translation>oligon with apostrofos, dot and kentimata</translation>
    </message>
    <message>
        <source>Σημάδια ανόδου</source>
        <translation>Ascending signs</translation>
    </message>
    <message>
        <source>ολίγον με κέντημα από πάνω</source>
        <translation>oligon with kentima above</translation>
    </message>
    <message>
        <source>ολίγον με κέντημα στο δεξί άκρο</source>
        <translation>oligon with kentima at its right end</translation>
    </message>
    <message>
        <source>ολίγον</source>
        <translation>oligon</translation>
    </message>
    <message>
        <source>κέντημα</source>
        <translation>kentima</translation>
    </message>
    <message>
        <source>κεντήματα</source>
        <translation>kentimata</translation>
    </message>
    <message>
        <source>ολίγον με κεντήματα από κάτω</source>
        <translation>oligon with kentimata below</translation>
    </message>
    <message>
        <source>ολίγον με κεντήματα και υψηλή</source>
        <translation>oligon with kentimata and ypsili</translation>
    </message>
    <message>
        <source>πεταστή με κέντημα από πάνω</source>
        <translation>petasti with kentima above</translation>
    </message>
    <message>
        <source>πεταστή με κεντήματα</source>
        <translation>petasti with kentimata</translation>
    </message>
    <message>
        <source>πεταστή με κέντημα από κάτω</source>
        <translation>petasti with kentima below</translation>
    </message>
    <message>
        <source>ολίγον με υψηλή και κεντήματα από κάτω</source>
        <translation>oligon with ypsili and kentimata below</translation>
    </message>
    <message>
        <source>ολίγον με υψηλή από κάτω, δεξιά</source>
        <translation>oligon with ypsili below, at the right</translation>
    </message>
    <message>
        <source>ολίγον με υψηλή από κάτω, στη μέση</source>
        <translation>oligon with ypsili below, in the middle</translation>
    </message>
    <message>
        <source>ολίγον με υψηλή από κάτω, αριστερά</source>
        <translation>oligon with ypsili below, at the left</translation>
    </message>
    <message>
        <source>ολίγον με κεντήματα από πάνω</source>
        <translation>oligon with kentimata above</translation>
    </message>
    <message>
        <source>πεταστή με υψηλή και κέντημα από κάτω</source>
        <translation>petasti with ypsili and kentima below</translation>
    </message>
    <message>
        <source>πεταστή με υψηλή στη μέση</source>
        <translation>petasti with ypsili in the middle</translation>
    </message>
    <message>
        <source>ολίγον με υψηλή και κέντημα από κάτω</source>
        <translation>oligon with ypsili and kentima below</translation>
    </message>
    <message>
        <source>ολίγον με υψηλή στη μέση</source>
        <translation>oligon with ypsili in the middle</translation>
    </message>
    <message>
        <source>πεταστή με υψηλή αριστερά</source>
        <translation>petasti with ypsili at the left</translation>
    </message>
    <message>
        <source>πεταστή με υψηλή</source>
        <translation>petasti with ypsili</translation>
    </message>
    <message>
        <source>ολίγον με υψηλή αριστερά</source>
        <translation>oligon with ypsili at the left</translation>
    </message>
    <message>
        <source>ολίγον με υψηλή</source>
        <translation>oligon with ypsili</translation>
    </message>
    <message>
        <source>Σημάδια ποιότητας, δεύτερη σειρά</source>
        <translation>Expression signs, second set</translation>
    </message>
    <message>
        <source>τρομικόν</source>
        <translation>tromikon</translation>
    </message>
    <message>
        <source>απόστροφος πάνω από λευκό ολίγον</source>
        <translation>apostrofos over a white oligon</translation>
    </message>
    <message>
        <source>σύρμα</source>
        <translation>syrma</translation>
    </message>
    <message>
        <source>λευκό ολίγον με μαύρο άκρο</source>
        <translation>white oligon with a black end</translation>
    </message>
    <message>
        <source>ουράνισμα</source>
        <translation>ouranisma</translation>
    </message>
    <message>
        <source>σύναγμα</source>
        <translation>synagma</translation>
    </message>
    <message>
        <source>Διαστολές και μέτρα</source>
        <translation>Bar lines and measures</translation>
    </message>
    <message>
        <source>δίσημο μέτρο</source>
        <translation>two-beat measure</translation>
    </message>
    <message>
        <source>διαστολές απλή, διπλή και θέσεως, πάνω από γραμμή</source>
        <translation>single, double and thesis bar lines, over a line</translation>
    </message>
    <message>
        <source>διαστολές απλή, διπλή και θέσεως</source>
        <translation>single, double and thesis bar lines</translation>
    </message>
    <message>
        <source>τρίσημο μέτρο</source>
        <translation>three-beat measure</translation>
    </message>
    <message>
        <source>τετράσημο μέτρο</source>
        <translation>four-beat measure</translation>
    </message>
    <message>
        <source>Άνοιγμα ή κλείσιμο μέτρων πεντάσημου έως οκτάσημου</source>
        <translation>Open or close the measures of five to eight beats</translation>
    </message>
    <message>
        <source>Μαρτυρίες, φθόγγοι</source>
        <translation>Martyries, notes</translation>
    </message>
    <message>
        <source>μαρτυρία Νη</source>
        <translation>martyria Ni</translation>
    </message>
    <message>
        <source>μαρτυρία Βου</source>
        <translation>martyria Vou</translation>
    </message>
    <message>
        <source>μαρτυρία Πα</source>
        <translation>martyria Pa</translation>
    </message>
    <message>
        <source>μαρτυρία Δι</source>
        <translation>martyria Di</translation>
    </message>
    <message>
        <source>μαρτυρία Κε</source>
        <translation>martyria Ke</translation>
    </message>
    <message>
        <source>μαρτυρία Γα</source>
        <translation>martyria Ga</translation>
    </message>
    <message>
        <source>μαρτυρία Ζω</source>
        <translation>martyria Zo</translation>
    </message>
    <message>
        <source>κεραία άνω διαπασών</source>
        <translation>keraia of the upper octave</translation>
    </message>
    <message>
        <source>Γράμματα ίσου, δεύτερη σειρά</source>
        <translation>Ison letters, second set</translation>
    </message>
    <message>
        <source>ίσον κάτω Κε</source>
        <translation>ison lower Ke</translation>
    </message>
    <message>
        <source>ίσον κάτω Δι</source>
        <translation>ison lower Di</translation>
    </message>
    <message>
        <source>ίσον άνω Ζω</source>
        <translation>ison upper Zo</translation>
    </message>
    <message>
        <source>Σημάδια ανόδου, δεύτερη σειρά</source>
        <translation>Ascending signs, second set</translation>
    </message>
    <message>
        <source>ολίγον με κέντημα και υψηλή</source>
        <translation>oligon with kentima and ypsili</translation>
    </message>
    <message>
        <source>ολίγον με δύο υψηλές και κεντήματα από κάτω</source>
        <translation>oligon with two ypsilis and kentimata below</translation>
    </message>
    <message>
        <source>ολίγον με τρεις υψηλές</source>
        <translation>oligon with three ypsilis</translation>
    </message>
    <message>
        <source>πεταστή με κεντήματα και υψηλή</source>
        <translation>petasti with kentimata and ypsili</translation>
    </message>
    <message>
        <source>πεταστή με κέντημα και υψηλή</source>
        <translation>petasti with kentima and ypsili</translation>
    </message>
    <message>
        <source>πεταστή με τρεις υψηλές</source>
        <translation>petasti with three ypsilis</translation>
    </message>
    <message>
        <source>πεταστή με δύο υψηλές και κεντήματα από κάτω</source>
        <translation>petasti with two ypsilis and kentimata below</translation>
    </message>
    <message>
        <source>πεταστή με δύο υψηλές</source>
        <translation>petasti with two ypsilis</translation>
    </message>
    <message>
        <source>πεταστή με δύο υψηλές και κέντημα από κάτω</source>
        <translation>petasti with two ypsilis and kentima below</translation>
    </message>
    <message>
        <source>ολίγον με δύο υψηλές</source>
        <translation>oligon with two ypsilis</translation>
    </message>
    <message>
        <source>ολίγον με δύο υψηλές και κέντημα από κάτω</source>
        <translation>oligon with two ypsilis and kentima below</translation>
    </message>
    <message>
        <source>υψηλή</source>
        <translation>ypsili</translation>
    </message>
    <message>
        <source>Άλλη σειρά σημαδιών ανόδου</source>
        <translation>Other set of ascending signs</translation>
    </message>
    <message>
        <source>Άλλη σειρά γραμμάτων ίσου</source>
        <translation>Other set of ison letters</translation>
    </message>
    <message>
        <source>Άλλη σειρά μαρτυριών</source>
        <translation>Other row of martyries</translation>
    </message>
    <message>
        <source>Σημάδια ποιότητας</source>
        <translation>Expression signs</translation>
    </message>
    <message>
        <source>ολίγον κάτω από λευκή υψηλή</source>
        <translation>oligon under a white ypsili</translation>
    </message>
    <message>
        <source>πεταστή κάτω από λευκή υψηλή</source>
        <translation>petasti under a white ypsili</translation>
    </message>
    <message>
        <source>ψηφιστόν</source>
        <translation>psifiston</translation>
    </message>
    <message>
        <source>υφέν άνω</source>
        <translation>yfen above</translation>
    </message>
    <message>
        <source>υφέν κάτω</source>
        <translation>yfen below</translation>
    </message>
    <message>
        <source>αντικενοκύλισμα</source>
        <translation>antikenokylisma</translation>
    </message>
    <message>
        <source>Άλλη σειρά σημαδιών ποιότητας</source>
        <translation>Other set of expression signs</translation>
    </message>
    <message>
        <source>Άλλη σειρά σημαδιών καθόδου</source>
        <translation>Other set of descending signs</translation>
    </message>
    <message>
        <source>Χρονικά σημάδια</source>
        <translation>Time signs</translation>
    </message>
    <message>
        <source>τρίγοργον με στιγμή από πάνω</source>
        <translation>trigorgon with a dot above</translation>
    </message>
    <message>
        <source>τετράγοργον</source>
        <translation>tetragorgon</translation>
    </message>
    <message>
        <source>κορωνίς</source>
        <translation>koronis</translation>
    </message>
    <message>
        <source>τρίγοργον με στιγμή δεξιά</source>
        <translation>trigorgon with a dot at the right</translation>
    </message>
    <message>
        <source>δίγοργον με στιγμή στη μέση</source>
        <translation>digorgon with a dot in the middle</translation>
    </message>
    <message>
        <source>δίγοργον με στιγμή δεξιά</source>
        <translation>digorgon with a dot at the right</translation>
    </message>
    <message>
        <source>γοργόν με στιγμή δεξιά</source>
        <translation>gorgon with a dot at the right</translation>
    </message>
    <message>
        <source>τρίγοργον με στιγμή αριστερά</source>
        <translation>trigorgon with a dot at the left</translation>
    </message>
    <message>
        <source>κόμμα</source>
        <translation>comma</translation>
    </message>
    <message>
        <source>σταυρός</source>
        <translation>stavros</translation>
    </message>
    <message>
        <source>γοργόν από πάνω</source>
        <translation>gorgon above</translation>
    </message>
    <message>
        <source>δίγοργον</source>
        <translation>digorgon</translation>
    </message>
    <message>
        <source>δίγοργον με στιγμή αριστερά</source>
        <translation>digorgon with a dot at the left</translation>
    </message>
    <message>
        <source>τρίγοργον</source>
        <translation>trigorgon</translation>
    </message>
    <message>
        <source>τριπλή</source>
        <translation>tripli</translation>
    </message>
    <message>
        <source>αγκύλη αγωγής αργής</source>
        <translation>bracket of the slow tempo</translation>
    </message>
    <message>
        <source>αγκύλη αγωγής αργότερης</source>
        <translation>bracket of the slower tempo</translation>
    </message>
    <message>
        <source>διπλή</source>
        <translation>dipli</translation>
    </message>
    <message>
        <source>απλή</source>
        <translation>apli</translation>
    </message>
    <message>
        <source>κλάσμα από κάτω</source>
        <translation>klasma below</translation>
    </message>
    <message>
        <source>κλάσμα από πάνω</source>
        <translation>klasma above</translation>
    </message>
    <message>
        <source>γοργόν από κάτω</source>
        <translation>gorgon below</translation>
    </message>
    <message>
        <source>γοργόν με στιγμή αριστερά</source>
        <translation>gorgon with a dot at the left</translation>
    </message>
    <message>
        <source>αγκύλη αγωγής πολύ αργής</source>
        <translation>bracket of the very slow tempo</translation>
    </message>
    <message>
        <source>Μαρτυρίες, σημεία</source>
        <translation>Martyries, signs</translation>
    </message>
    <message>
        <source>σημείο μαρτυρίας α&apos; ήχου</source>
        <translation>martyria sign of the first mode</translation>
    </message>
    <message>
        <source>σημείο μαρτυρίας λέγετος</source>
        <translation>martyria sign of the legetos</translation>
    </message>
    <message>
        <source>άλλο σημείο μαρτυρίας α&apos; ήχου</source>
        <translation>other martyria sign of the first mode</translation>
    </message>
    <message>
        <source>σημείο μαρτυρίας β&apos; ήχου</source>
        <translation>martyria sign of the second mode</translation>
    </message>
    <message>
        <source>δύο στιγμές μαρτυρίας</source>
        <translation>two dots of a martyria</translation>
    </message>
    <message>
        <source>σημείο μαρτυρίας τριφωνίας</source>
        <translation>martyria sign of the trifonia</translation>
    </message>
    <message>
        <source>σημείο μαρτυρίας βαρέος ήχου</source>
        <translation>martyria sign of the grave mode</translation>
    </message>
    <message>
        <source>φθορά σκληρού διατόνου Δι</source>
        <translation>fthora of Di of the hard diatonic</translation>
    </message>
    <message>
        <source>Γραμμή εργαλείων</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Διαγραφή</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Δρομέας πίσω</source>
        <translation>Cursor back</translation>
    </message>
    <message>
        <source>Άνοιγμα πλήκτρων δρομέα</source>
        <translation>Open the cursor keys</translation>
    </message>
    <message>
        <source>Δρομέας εμπρός</source>
        <translation>Cursor forward</translation>
    </message>
    <message>
        <source>Πέντε γραμμές κειμένου</source>
        <translation>Five lines of text</translation>
    </message>
    <message>
        <source>Έξοδος από το πρόγραμμα</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>Νέα αναζήτηση διακομιστή</source>
        <translation>Look for the server again</translation>
    </message>
    <message>
        <source>Γραμμές κειμένου πάνω από πλαίσιο</source>
        <translation>Lines of text over a frame</translation>
    </message>
    <message>
        <source>Άνοιγμα ρυθμίσεων</source>
        <translation>Open the settings</translation>
    </message>
    <message>
        <source>Πλήκτρο κάτω από τη διαγραφή</source>
        <translation>Key below Delete</translation>
    </message>
    <message>
        <source>Τέσσερις γραμμές κειμένου με σημάδι</source>
        <translation>Four lines of text with a mark</translation>
    </message>
    <message>
        <source>Ήχοι και ενδείξεις</source>
        <translation>Modes and indications</translation>
    </message>
    <message>
        <source>Άνοιγμα αρχικών μαρτυριών</source>
        <translation>Open the modal signatures</translation>
    </message>
    <message>
        <source>Άνοιγμα ή κλείσιμο ενδείξεων</source>
        <translation>Open or close the indications</translation>
    </message>
    <message>
        <source>Φθορές και χρόες</source>
        <translation>Fthores and chroes</translation>
    </message>
    <message>
        <source>διατονική φθορά Κε</source>
        <translation>diatonic fthora of Ke</translation>
    </message>
    <message>
        <source>διατονική φθορά Ζω</source>
        <translation>diatonic fthora of Zo</translation>
    </message>
    <message>
        <source>διατονική φθορά άνω Νη</source>
        <translation>diatonic fthora of upper Ni</translation>
    </message>
    <message>
        <source>διατονική φθορά Δι</source>
        <translation>diatonic fthora of Di</translation>
    </message>
    <message>
        <source>εναρμόνια φθορά</source>
        <translation>enharmonic fthora</translation>
    </message>
    <message>
        <source>χρόα ζυγός</source>
        <translation>zygos chroa</translation>
    </message>
    <message>
        <source>χρόα κλιτόν</source>
        <translation>kliton chroa</translation>
    </message>
    <message>
        <source>διατονική φθορά Βου</source>
        <translation>diatonic fthora of Vou</translation>
    </message>
    <message>
        <source>διατονική φθορά Πα</source>
        <translation>diatonic fthora of Pa</translation>
    </message>
    <message>
        <source>διατονική φθορά κάτω Νη</source>
        <translation>diatonic fthora of lower Ni</translation>
    </message>
    <message>
        <source>φθορά μαλακού χρώματος διφωνίας</source>
        <translation>soft chromatic fthora of the difonia</translation>
    </message>
    <message>
        <source>φθορά νενανώ</source>
        <translation>nenano fthora</translation>
    </message>
    <message>
        <source>φθορά σκληρού χρώματος συναφής</source>
        <translation>hard chromatic fthora of the synafi</translation>
    </message>
    <message>
        <source>διατονική φθορά Γα</source>
        <translation>diatonic fthora of Ga</translation>
    </message>
    <message>
        <source>χρόα σπάθη</source>
        <translation>spathi chroa</translation>
    </message>
    <message>
        <source>γενική ύφεση</source>
        <translation>general yfesis</translation>
    </message>
    <message>
        <source>γενική δίεση</source>
        <translation>general diesis</translation>
    </message>
    <message>
        <source>φθορά μαλακού χρώματος μονοφωνίας</source>
        <translation>soft chromatic fthora of the monofonia</translation>
    </message>
    <message>
        <source>φθορά σκληρού χρώματος</source>
        <translation>hard chromatic fthora</translation>
    </message>
    <message>
        <source>Μέτρα πεντάσημο έως οκτάσημο</source>
        <translation>Measures of five to eight beats</translation>
    </message>
    <message>
        <source>οκτάσημο μέτρο</source>
        <translation>eight-beat measure</translation>
    </message>
    <message>
        <source>επτάσημο μέτρο</source>
        <translation>seven-beat measure</translation>
    </message>
    <message>
        <source>εξάσημο μέτρο</source>
        <translation>six-beat measure</translation>
    </message>
    <message>
        <source>πεντάσημο μέτρο</source>
        <translation>five-beat measure</translation>
    </message>
    <message>
        <source>Αστερίσκοι</source>
        <translation>Asterisks</translation>
    </message>
    <message>
        <source>Πλήκτρο κάτω από το ψαλίδι</source>
        <translation>Key below the scissors</translation>
    </message>
    <message>
        <source>ψαλίδι</source>
        <translation>scissors</translation>
    </message>
    <message>
        <source>αστερίσκος 2</source>
        <translation>asterisk 2</translation>
    </message>
    <message>
        <source>αστερίσκος</source>
        <translation>asterisk</translation>
    </message>
    <message>
        <source>αστερίσκος 1</source>
        <translation>asterisk 1</translation>
    </message>
    <message>
        <source>Ενδείξεις</source>
        <translation>Indications</translation>
    </message>
    <message>
        <source>ένδειξη Πα αριστερά</source>
        <translation>Pa indication at the left</translation>
    </message>
    <message>
        <source>ένδειξη Βου αριστερά</source>
        <translation>Vou indication at the left</translation>
    </message>
    <message>
        <source>ένδειξη Γα αριστερά</source>
        <translation>Ga indication at the left</translation>
    </message>
    <message>
        <source>ένδειξη Δι αριστερά</source>
        <translation>Di indication at the left</translation>
    </message>
    <message>
        <source>ένδειξη Κε αριστερά</source>
        <translation>Ke indication at the left</translation>
    </message>
    <message>
        <source>ένδειξη Δι από κάτω</source>
        <translation>Di indication below</translation>
    </message>
    <message>
        <source>ένδειξη Ζω αριστερά</source>
        <translation>Zo indication at the left</translation>
    </message>
    <message>
        <source>ένδειξη Ζω δεξιά</source>
        <translation>Zo indication at the right</translation>
    </message>
    <message>
        <source>ένδειξη Δι δεξιά</source>
        <translation>Di indication at the right</translation>
    </message>
    <message>
        <source>ένδειξη Πα δεξιά</source>
        <translation>Pa indication at the right</translation>
    </message>
    <message>
        <source>ένδειξη Βου δεξιά</source>
        <translation>Vou indication at the right</translation>
    </message>
    <message>
        <source>ένδειξη Νη δεξιά</source>
        <translation>Ni indication at the right</translation>
    </message>
    <message>
        <source>ένδειξη Πα από κάτω</source>
        <translation>Pa indication below</translation>
    </message>
    <message>
        <source>ένδειξη Κε δεξιά</source>
        <translation>Ke indication at the right</translation>
    </message>
    <message>
        <source>ένδειξη Γα δεξιά</source>
        <translation>Ga indication at the right</translation>
    </message>
    <message>
        <source>ένδειξη Νη αριστερά</source>
        <translation>Ni indication at the left</translation>
    </message>
    <message>
        <source>Περισσότερες διέσεις και υφέσεις</source>
        <translation>More dieses and yfeses</translation>
    </message>
    <message>
        <source>τρίγραμμη ύφεση</source>
        <translation>three-line yfesis</translation>
    </message>
    <message>
        <source>Κλείσιμο περισσότερων διέσεων και υφέσεων</source>
        <translation>Close more dieses and yfeses</translation>
    </message>
    <message>
        <source>δίγραμμη ύφεση</source>
        <translation>two-line yfesis</translation>
    </message>
    <message>
        <source>τρίγραμμη δίεση</source>
        <translation>three-line diesis</translation>
    </message>
    <message>
        <source>δίγραμμη δίεση</source>
        <translation>two-line diesis</translation>
    </message>
    <message>
        <source>Ένταση</source>
        <translation>Dynamics</translation>
    </message>
    <message>
        <source>Ίσον δυνατά</source>
        <translation>Ison loud</translation>
    </message>
    <message>
        <source>Μονωδία</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>Ίσον κανονικά</source>
        <translation>Ison normal</translation>
    </message>
    <message>
        <source>Ίσον σιγά</source>
        <translation>Ison soft</translation>
    </message>
    <message>
        <source>Δυνατά</source>
        <translation>Loud</translation>
    </message>
    <message>
        <source>Κανονικά</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Σιγά</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Βέλη</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>βέλος κάτω σε παρένθεση</source>
        <translation>down arrow in brackets</translation>
    </message>
    <message>
        <source>βέλος πάνω σε παρένθεση</source>
        <translation>up arrow in brackets</translation>
    </message>
    <message>
        <source>βέλος κάτω</source>
        <translation>down arrow</translation>
    </message>
    <message>
        <source>βέλος πάνω</source>
        <translation>up arrow</translation>
    </message>
    <message>
        <source>Αρχικές μαρτυρίες</source>
        <translation>Modal signatures</translation>
    </message>
    <message>
        <source>Ήχος α&apos;</source>
        <translation>First mode</translation>
    </message>
    <message>
        <source>Ήχος α&apos;, Πα</source>
        <translation>First mode, Pa</translation>
    </message>
    <message>
        <source>Ήχος α&apos;, Κε</source>
        <translation>First mode, Ke</translation>
    </message>
    <message>
        <source>Ήχος α&apos;, Κε, με φθορά Πα</source>
        <translation>First mode, Ke, with the fthora of Pa</translation>
    </message>
    <message>
        <source>Ήχος α&apos;, Κε, με φθορά σκληρού χρώματος</source>
        <translation>First mode, Ke, with the hard chromatic fthora</translation>
    </message>
    <message>
        <source>Ήχος α&apos; σε γράμματα, με φθορά Πα</source>
        <translation>First mode in letters, with the fthora of Pa</translation>
    </message>
    <message>
        <source>Ήχος α&apos;, Πα, και ολίγον με φθορά σκληρού χρώματος</source>
        <translation>First mode, Pa, and oligon with the hard chromatic fthora</translation>
    </message>
    <message>
        <source>Ήχος β&apos;</source>
        <translation>Second mode</translation>
    </message>
    <message>
        <source>Ήχος β&apos;, Δι</source>
        <translation>Second mode, Di</translation>
    </message>
    <message>
        <source>Ήχος β&apos;, Βου, με φθορά σκληρού χρώματος</source>
        <translation>Second mode, Vou, with the hard chromatic fthora</translation>
    </message>
    <message>
        <source>Ήχος β&apos;, Βου, με ημίφωνο</source>
        <translation>Second mode, Vou, with the imifonon</translation>
    </message>
    <message>
        <source>Ήχος β&apos;, Πα</source>
        <translation>Second mode, Pa</translation>
    </message>
    <message>
        <source>Ήχος β&apos; σε γράμμα</source>
        <translation>Second mode in a letter</translation>
    </message>
    <message>
        <source>Ήχος γ&apos;</source>
        <translation>Third mode</translation>
    </message>
    <message>
        <source>Ήχος γ&apos;, Γα</source>
        <translation>Third mode, Ga</translation>
    </message>
    <message>
        <source>Ήχος γ&apos; σε γράμματα, Γα</source>
        <translation>Third mode in letters, Ga</translation>
    </message>
    <message>
        <source>Ήχος γ&apos;, Γα, με κεντήματα και εκστρεπτόν</source>
        <translation>Third mode, Ga, with kentimata and ekstrepton</translation>
    </message>
    <message>
        <source>Ήχος γ&apos;, Γα, με εναρμόνια φθορά</source>
        <translation>Third mode, Ga, with the enharmonic fthora</translation>
    </message>
    <message>
        <source>Ήχος δ&apos;</source>
        <translation>Fourth mode</translation>
    </message>
    <message>
        <source>Ήχος δ&apos;, Δι</source>
        <translation>Fourth mode, Di</translation>
    </message>
    <message>
        <source>Ήχος δ&apos;, Πα</source>
        <translation>Fourth mode, Pa</translation>
    </message>
    <message>
        <source>Ήχος δ&apos;, χωρίς φθόγγο</source>
        <translation>Fourth mode, without a note</translation>
    </message>
    <message>
        <source>Ήχος λέγετος, Βου</source>
        <translation>Legetos mode, Vou</translation>
    </message>
    <message>
        <source>Ήχος δ&apos;, Βου</source>
        <translation>Fourth mode, Vou</translation>
    </message>
    <message>
        <source>Ήχος δ&apos;, Δι, με φθορά σκληρού χρώματος</source>
        <translation>Fourth mode, Di, with the hard chromatic fthora</translation>
    </message>
    <message>
        <source>Ήχος δ&apos;, Δι, με φθορά νενανώ</source>
        <translation>Fourth mode, Di, with the nenano fthora</translation>
    </message>
    <message>
        <source>Ήχος δ&apos; σε γράμματα, Δι, με δίεση</source>
        <translation>Fourth mode in letters, Di, with a diesis</translation>
    </message>
    <message>
        <source>Ήχος πλάγιος του α&apos;</source>
        <translation>Plagal of the first mode</translation>
    </message>
    <message>
        <source>Ήχος πλάγιος του α&apos;, Πα</source>
        <translation>Plagal of the first mode, Pa</translation>
    </message>
    <message>
        <source>Ήχος πλάγιος του α&apos;, Κε</source>
        <translation>Plagal of the first mode, Ke</translation>
    </message>
    <message>
        <source>Ήχος πλάγιος του α&apos;, Πα και Κε</source>
        <translation>Plagal of the first mode, Pa and Ke</translation>
    </message>
    <message>
        <source>Ήχος πλάγιος του α&apos;, Πα, με φθορά Κε</source>
        <translation>Plagal of the first mode, Pa, with the fthora of Ke</translation>
    </message>
    <message>
        <source>Ήχος πλάγιος του β&apos;</source>
        <translation>Plagal of the second mode</translation>
    </message>
    <message>
        <source>Ήχος πλάγιος του β&apos;, Πα</source>
        <translation>Plagal of the second mode, Pa</translation>
    </message>
    <message>
        <source>Ήχος πλάγιος του β&apos;, με φθορά νενανώ</source>
        <translation>Plagal of the second mode, with the nenano fthora</translation>
    </message>
    <message>
        <source>Ήχος πλάγιος του β&apos;, Βου</source>
        <translation>Plagal of the second mode, Vou</translation>
    </message>
    <message>
        <source>Ήχος πλάγιος του β&apos;, Δι</source>
        <translation>Plagal of the second mode, Di</translation>
    </message>
    <message>
        <source>Ήχος πλάγιος του β&apos;, Κε</source>
        <translation>Plagal of the second mode, Ke</translation>
    </message>
    <message>
        <source>Ήχος πλάγιος του β&apos;, Πα, με φθορά σκληρού χρώματος</source>
        <translation>Plagal of the second mode, Pa, with the hard chromatic fthora</translation>
    </message>
    <message>
        <source>Ήχος πλάγιος του β&apos;, Νη</source>
        <translation>Plagal of the second mode, Ni</translation>
    </message>
    <message>
        <source>Ήχος πλάγιος του β&apos;, Νη, με άγκιστρο</source>
        <translation>Plagal of the second mode, Ni, with a hook</translation>
    </message>
    <message>
        <source>Ήχος βαρύς</source>
        <translation>Grave mode</translation>
    </message>
    <message>
        <source>Ήχος βαρύς, Γα</source>
        <translation>Grave mode, Ga</translation>
    </message>
    <message>
        <source>Ήχος βαρύς, Ζω, με δίεση</source>
        <translation>Grave mode, Zo, with a diesis</translation>
    </message>
    <message>
        <source>Ήχος βαρύς, με φθορά Κε</source>
        <translation>Grave mode, with the fthora of Ke</translation>
    </message>
    <message>
        <source>Ήχος βαρύς, Ζω</source>
        <translation>Grave mode, Zo</translation>
    </message>
    <message>
        <source>Ήχος βαρύς, με ξηρόν κλάσμα</source>
        <translation>Grave mode, with xiron klasma</translation>
    </message>
    <message>
        <source>Ήχος βαρύς από Ζω, άγκιστρο στη μέση</source>
        <translation>Grave mode from Zo, hook in the middle</translation>
    </message>
    <message>
        <source>Ήχος βαρύς από Ζω, άγκιστρο δεξιά</source>
        <translation>Grave mode from Zo, hook at the right</translation>
    </message>
    <message>
        <source>Ήχος βαρύς από Ζω, άγκιστρο αριστερά</source>
        <translation>Grave mode from Zo, hook at the left</translation>
    </message>
    <message>
        <source>Ήχος πλάγιος του δ&apos;</source>
        <translation>Plagal of the fourth mode</translation>
    </message>
    <message>
        <source>Ήχος πλάγιος του δ&apos;, Νη</source>
        <translation>Plagal of the fourth mode, Ni</translation>
    </message>
    <message>
        <source>Ήχος πλάγιος του δ&apos;, Γα</source>
        <translation>Plagal of the fourth mode, Ga</translation>
    </message>
    <message>
        <source>Ήχος πλάγιος του δ&apos;, Νη, με άγκιστρο και εναρμόνια φθορά</source>
        <translation>Plagal of the fourth mode, Ni, with a hook and the enharmonic fthora</translation>
    </message>
    <message>
        <source>Ήχος πλάγιος του δ&apos;, Νη, με άγκιστρο και φθορά νενανώ</source>
        <translation>Plagal of the fourth mode, Ni, with a hook and the nenano fthora</translation>
    </message>
    <message>
        <source>Ήχος πλάγιος του δ&apos;, χωρίς φθόγγο</source>
        <translation>Plagal of the fourth mode, without a note</translation>
    </message>
    <message>
        <source>αριθμός ήχου α&apos;</source>
        <translation>mode number one</translation>
    </message>
    <message>
        <source>λέξη βαρύς</source>
        <translation>the word varys</translation>
    </message>
    <message>
        <source>αριθμός ήχου δ&apos;</source>
        <translation>mode number four</translation>
    </message>
    <message>
        <source>αριθμός ήχου γ&apos;</source>
        <translation>mode number three</translation>
    </message>
    <message>
        <source>αριθμός ήχου β&apos;</source>
        <translation>mode number two</translation>
    </message>
    <message>
        <source>σημείο πλαγίου</source>
        <translation>plagal sign</translation>
    </message>
    <message>
        <source>λέξη Ήχος</source>
        <translation>the word echos</translation>
    </message>
    <message>
        <source>Πλήκτρα δρομέα</source>
        <translation>Cursor keys</translation>
    </message>
    <message>
        <source>Δρομέας αριστερά</source>
        <translation>Cursor left</translation>
    </message>
    <message>
        <source>Δρομέας πάνω</source>
        <translation>Cursor up</translation>
    </message>
    <message>
        <source>Δρομέας δεξιά</source>
        <translation>Cursor right</translation>
    </message>
    <message>
        <source>Δρομέας κάτω</source>
        <translation>Cursor down</translation>
    </message>
    <message>
        <source>Ρυθμίσεις</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Διεύθυνση διακομιστή</source>
        <translation>Server address</translation>
    </message>
    <message>
        <source>Θύρα διακομιστή</source>
        <translation>Server port</translation>
    </message>
    <message>
        <source>Ημερολόγιο σύνδεσης</source>
        <translation>Connection log</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>Επιστροφή</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Κάτω</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Οθόνη πάντα ανοιχτή</source>
        <translation>Screen always on</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Πρόβλημα!!! Δεν υπάρχει σύνδεση με τον Server QS</source>
        <translation>Problem!!! There is no connection with the QS Server</translation>
    </message>
    <message>
        <source>Πρόβλημα! Δεν υπάρχει σύνδεση με τον Server QS</source>
        <translation>Problem! There is no connection with the QS Server</translation>
    </message>
    <message>
        <source>Κάτι δεν πάει καλά. Ελέγξε τη σύνδεση της συσκευής σας στο δίκτυο και ξανά τρέξτε το QSclient.</source>
        <translation>Something is wrong. Check your device&apos;s connection to the network and run QSclient again.</translation>
    </message>
    <message>
        <source>Δεν εντοπίστηκε το πρόγραμμα QS. Από τις ρυθμίσεις δώστε την IP και την Port επικοινωνίας. Στη συνέχεια πατήστε το πλήκτρο Connect</source>
        <translation>The QS program was not found. In the settings, enter the IP and the Port to reach it. Then press the Connect button</translation>
    </message>
</context>
</TS>
